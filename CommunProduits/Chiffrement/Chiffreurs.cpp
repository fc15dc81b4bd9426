#include "CommunProduits/Chiffrement/Chiffreurs.h"

#include <climits>
#include <cstring>
#include <ctime>

#include <openssl/crypto.h>

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"

namespace
{
// Milliseconds between 1601-01-01 and 1970-01-01.
constexpr int64_t CEcart1601A1970Ms = 11644473600000;

int64_t MaintenantUtcMs()
{
  timespec LMaintenant{};
  clock_gettime(CLOCK_REALTIME, &LMaintenant);
  return CEcart1601A1970Ms + static_cast<int64_t>(LMaintenant.tv_sec) * 1000 + LMaintenant.tv_nsec / 1000000;
}

// OpenSSL counts in int; larger inputs are refused rather than cut.
int LongueurOpenSsl(size_t ALongueur)
{
  if (ALongueur > static_cast<size_t>(INT_MAX / 2))
    throw ExceptionEchecChiffrement();
  return static_cast<int>(ALongueur);
}

const unsigned char* Octets(const void* AAdresse) { return static_cast<const unsigned char*>(AAdresse); }

void Effacer(std::vector<uint8_t>& AOctets)
{
  if (!AOctets.empty())
    OPENSSL_cleanse(AOctets.data(), AOctets.size());
  AOctets.clear();
}

// Enciphers one whole message with a context already set up with its key and vector; the
// length written must be the one announced.
void ChiffrerDansContexte(EVP_CIPHER_CTX* ACtx, const void* AClair, size_t ALongueur, uint8_t* ASortie, size_t ALongueurAttendue)
{
  int LEcrit = 0;
  int LFinal = 0;
  VerifierEVP_EncryptUpdate(ACtx, ASortie, &LEcrit, Octets(AClair), LongueurOpenSsl(ALongueur));
  VerifierEVP_EncryptFinal_ex(ACtx, ASortie + LEcrit, &LFinal);
  if (static_cast<size_t>(LEcrit) + static_cast<size_t>(LFinal) != ALongueurAttendue)
    throw ExceptionEchecChiffrement();
}

// Deciphers into AClair; False on any refusal (bad padding, bad tag, OpenSSL failure).
bool DechiffrerDansContexte(EVP_CIPHER_CTX* ACtx, const uint8_t* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair)
{
  if (ALongueur > static_cast<size_t>(INT_MAX / 2))
    return false;
  uint8_t LVide = 0;
  AClair.assign(ALongueur + EVP_MAX_BLOCK_LENGTH, 0);
  int LEcrit = 0;
  int LFinal = 0;
  if (EVP_DecryptUpdate(ACtx, AClair.data(), &LEcrit, ALongueur ? AChiffre : &LVide, static_cast<int>(ALongueur)) <= 0 ||
      EVP_DecryptFinal_ex(ACtx, AClair.data() + LEcrit, &LFinal) <= 0) {
    Effacer(AClair);
    return false;
  }
  AClair.resize(static_cast<size_t>(LEcrit) + static_cast<size_t>(LFinal));
  return true;
}
}  // namespace

// ---------------------------------------------------------------------------------------------

std::vector<uint8_t> TChiffreur::Chiffrer(const std::vector<uint8_t>& AClair) { return Chiffrer(AClair.data(), AClair.size()); }

bool TChiffreur::TryDechiffrer(const std::vector<uint8_t>& AChiffre, std::vector<uint8_t>& AClair)
{
  AClair.clear();
  return TryDechiffrer(AChiffre.data(), AChiffre.size(), AClair);
}

std::vector<uint8_t> TChiffreur::Dechiffrer(const void* AChiffre, size_t ALongueur)
{
  if (!PeutDechiffrer())
    throw Exception(Chiffreurs_RS_DechiffrementImpossible.Texte());
  std::vector<uint8_t> LClair;
  if (!TryDechiffrer(AChiffre, ALongueur, LClair))
    throw ExceptionEchecChiffrement();
  return LClair;
}

std::vector<uint8_t> TChiffreur::Dechiffrer(const std::vector<uint8_t>& AChiffre) { return Dechiffrer(AChiffre.data(), AChiffre.size()); }

bool TChiffreur::EstChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre)
{
  std::vector<uint8_t> LClair;
  bool LRes = TryDechiffrer(AChiffre, LClair) && LClair == AClair;
  Effacer(LClair);
  return LRes;
}

void TChiffreur::VerifierChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre)
{
  if (!EstChiffrementDe(AClair, AChiffre))
    throw ExceptionEchecChiffrement();
}

// ---------------------------------------------------------------------------------------------

TChiffreurSymetriqueCapi::TChiffreurSymetriqueCapi(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle, uint32_t ATailleBloc)
    : FTailleBloc(ATailleBloc)
{
  bool LAccepte = (AAlgo == HandleAlgoAesCbc && (ACle.size() == 16 || ACle.size() == 24 || ACle.size() == 32)) ||
    (AAlgo == HandleAlgo3DesCbc && ACle.size() == 24);
  if (!LAccepte || ATailleBloc == 0)
    throw ExceptionEchecChiffrement();
  FChiffre = SubstituerPseudoHandleBCrypt(AAlgo).ChiffrePourCle(ACle.size());
  // The output is sized on the announced block: a smaller one than the cipher's would be overrun.
  if (static_cast<uint32_t>(EVP_CIPHER_get_block_size(FChiffre)) != FTailleBloc)
    throw ExceptionEchecChiffrement();
  // Held for the cipher's life, which may outlast the algorithm cache.
  EVP_CIPHER_up_ref(const_cast<EVP_CIPHER*>(FChiffre));
  FCle = ACle;
  FVecteurNul.assign(static_cast<size_t>(EVP_CIPHER_get_iv_length(FChiffre)), 0);
  // Sets the key up once, so that a refusal comes at creation as it would on import.
  try {
    NouveauContexte(1);
  } catch (...) {
    EVP_CIPHER_free(const_cast<EVP_CIPHER*>(FChiffre));
    Effacer(FCle);
    throw;
  }
}

TChiffreurSymetriqueCapi::~TChiffreurSymetriqueCapi()
{
  EVP_CIPHER_free(const_cast<EVP_CIPHER*>(FChiffre));
  Effacer(FCle);
}

TContexteChiffre TChiffreurSymetriqueCapi::NouveauContexte(int AChiffrer) const
{
  TContexteChiffre LCtx(VerifierEVP_CIPHER_CTX_new());
  VerifierEVP_CipherInit_ex2(LCtx.get(), FChiffre, FCle.data(), FVecteurNul.data(), AChiffrer, nullptr);
  return LCtx;
}

std::vector<uint8_t> TChiffreurSymetriqueCapi::Chiffrer(const void* AClair, size_t ALongueur)
{
  std::vector<uint8_t> LRes(FTailleBloc * (ALongueur / FTailleBloc + 1));
  ChiffrerDansContexte(NouveauContexte(1).get(), AClair, ALongueur, LRes.data(), LRes.size());
  return LRes;
}

bool TChiffreurSymetriqueCapi::TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair)
{
  TContexteChiffre LCtx(EVP_CIPHER_CTX_new());
  if (!LCtx || EVP_CipherInit_ex2(LCtx.get(), FChiffre, FCle.data(), FVecteurNul.data(), 0, nullptr) <= 0)
    return false;
  return DechiffrerDansContexte(LCtx.get(), Octets(AChiffre), ALongueur, AClair);
}

// ---------------------------------------------------------------------------------------------

TChiffreurSymetriqueCng::TChiffreurSymetriqueCng(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle,
                                                 const std::vector<uint8_t>& AVecteur, uint32_t ATailleVecteur, uint32_t ATaillePrefixe,
                                                 uint32_t ATailleSuffixe)
    : FTailleVecteur(ATailleVecteur), FTaillePrefixe(ATaillePrefixe), FTailleSuffixe(ATailleSuffixe)
{
  FVecteurInitial.assign(FTailleVecteur, 0);
  if (!AVecteur.empty()) {
    if (AVecteur.size() != FTailleVecteur)
      throw ExceptionEchecChiffrement();
    FVecteurInitial = AVecteur;
  }
  // The nonce starts with the 8 bytes of the time: a shorter prefix has no room for it.
  if (FTaillePrefixe > 0 && FTaillePrefixe < 8)
    throw ExceptionEchecChiffrement();

  const EVP_CIPHER* LChiffre = SubstituerPseudoHandleBCrypt(AAlgo).ChiffrePourCle(ACle.size());
  auto LLongueurVecteurChiffre = static_cast<uint32_t>(LChiffre ? EVP_CIPHER_get_iv_length(LChiffre) : 0);
  // A nonce and a tag mean nothing to a mode without authentication.
  if (EstAuthentifie() && LChiffre && !(EVP_CIPHER_get_flags(LChiffre) & EVP_CIPH_FLAG_AEAD_CIPHER))
    throw ExceptionEchecChiffrement();
  if (!EstAuthentifie()) {
    // A vector of another length than the mode's would be cut or read past by OpenSSL.
    if (FTailleVecteur > 0 && FTailleVecteur != LLongueurVecteurChiffre)
      throw ExceptionEchecChiffrement();
    FVecteurCourant = FVecteurInitial;
    FVecteurCourant.resize(LLongueurVecteurChiffre, 0);
  }

  for (int LChiffrer : {1, 0}) {
    TContexteChiffre LCtx(VerifierEVP_CIPHER_CTX_new());
    VerifierEVP_CipherInit_ex2(LCtx.get(), LChiffre, nullptr, nullptr, LChiffrer, nullptr);
    if (static_cast<size_t>(EVP_CIPHER_CTX_get_key_length(LCtx.get())) != ACle.size())
      VerifierEVP_CIPHER_CTX_set_key_length(LCtx.get(), static_cast<int>(ACle.size()));
    if (EstAuthentifie()) {
      VerifierEVP_CIPHER_CTX_ctrl(LCtx.get(), EVP_CTRL_AEAD_SET_IVLEN, static_cast<int>(FTaillePrefixe), nullptr);
      if (LChiffrer && FTailleSuffixe > 0)
        VerifierEVP_CIPHER_CTX_ctrl(LCtx.get(), EVP_CTRL_AEAD_SET_TAG, static_cast<int>(FTailleSuffixe), nullptr);
    }
    VerifierEVP_CipherInit_ex2(LCtx.get(), nullptr, ACle.data(), nullptr, LChiffrer, nullptr);
    VerifierEVP_CIPHER_CTX_set_padding(LCtx.get(), FTailleVecteur > 0 ? 1 : 0);
    (LChiffrer ? FCtxChiffrement : FCtxDechiffrement) = std::move(LCtx);
  }
}

std::vector<uint8_t> TChiffreurSymetriqueCng::Chiffrer(const void* AClair, size_t ALongueur)
{
  size_t LTailleChiffre = FTailleVecteur > 0 ? FTailleVecteur * (ALongueur / FTailleVecteur + 1) : ALongueur;
  std::vector<uint8_t> LRes(FTaillePrefixe + LTailleChiffre + FTailleSuffixe);
  const uint8_t* LVecteur = FVecteurCourant.empty() ? nullptr : FVecteurCourant.data();
  if (EstAuthentifie()) {
    if (FTaillePrefixe > 0) {
      int64_t LMaintenant = MaintenantUtcMs();
      for (int i = 0; i < 8; ++i)
        LRes[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint64_t>(LMaintenant) >> (8 * i));
      GenererOctetsAleatoires(LRes.data() + 8, FTaillePrefixe - 8);
    }
    LVecteur = LRes.data();
  }
  VerifierEVP_CipherInit_ex2(FCtxChiffrement.get(), nullptr, nullptr, LVecteur, 1, nullptr);
  ChiffrerDansContexte(FCtxChiffrement.get(), AClair, ALongueur, LRes.data() + FTaillePrefixe, LTailleChiffre);
  if (FTailleSuffixe > 0)
    VerifierEVP_CIPHER_CTX_ctrl(FCtxChiffrement.get(), EVP_CTRL_AEAD_GET_TAG, static_cast<int>(FTailleSuffixe),
                                LRes.data() + FTaillePrefixe + LTailleChiffre);
  return LRes;
}

bool TChiffreurSymetriqueCng::TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair)
{
  if (ALongueur < FTaillePrefixe + FTailleSuffixe)
    return false;
  const uint8_t* LEntree = Octets(AChiffre);
  const uint8_t* LVecteur = EstAuthentifie() ? LEntree : (FVecteurCourant.empty() ? nullptr : FVecteurCourant.data());
  EVP_CIPHER_CTX* LCtx = FCtxDechiffrement.get();
  if (EVP_CipherInit_ex2(LCtx, nullptr, nullptr, LVecteur, 0, nullptr) <= 0)
    return false;
  if (FTailleSuffixe > 0 &&
      EVP_CIPHER_CTX_ctrl(LCtx, EVP_CTRL_AEAD_SET_TAG, static_cast<int>(FTailleSuffixe),
                          const_cast<uint8_t*>(LEntree + ALongueur - FTailleSuffixe)) <= 0)
    return false;
  return DechiffrerDansContexte(LCtx, LEntree + FTaillePrefixe, ALongueur - FTaillePrefixe - FTailleSuffixe, AClair);
}

// ---------------------------------------------------------------------------------------------

IPtr<IChiffreur> CreerChiffreurSymetrique(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle,
                                          const std::vector<uint8_t>& AVecteur, uint32_t ATailleVecteur, uint32_t ATaillePrefixe,
                                          uint32_t ATailleSuffixe)
{
  if (AVecteur.empty() && ATaillePrefixe == 0 && ATailleSuffixe == 0) {
    VerifierFormeGeneraleAes();
    if (AesSansVecteurParCapi)
      return IPtr<IChiffreur>(Creer<TChiffreurSymetriqueCapi>(AAlgo, ACle, ATailleVecteur));
  }
  return IPtr<IChiffreur>(Creer<TChiffreurSymetriqueCng>(AAlgo, ACle, AVecteur, ATailleVecteur, ATaillePrefixe, ATailleSuffixe));
}
