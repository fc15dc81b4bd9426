#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/MagasinsCertificatsEssais.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/EcritureAtomique.h"

namespace
{
std::mutex GVerrouDossiers;
std::string GDossierOrdinateur;
std::string GDossierUtilisateur;
bool GRacinesDefinies = false;
std::string GFichierRacines;

struct TLibererBio
{
  void operator()(BIO* A) const { BIO_free_all(A); }
};
using TBio = std::unique_ptr<BIO, TLibererBio>;

std::string Minuscules(std::string_view A)
{
  std::string LRes(A);
  std::transform(LRes.begin(), LRes.end(), LRes.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return LRes;
}

bool LireFichier(const std::string& AChemin, std::vector<uint8_t>& AOctets)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  if (!LFlux)
    return false;
  AOctets.assign(std::istreambuf_iterator<char>(LFlux), std::istreambuf_iterator<char>());
  return !LFlux.bad();
}

// Whether PEM bytes hold a private key under a passphrase (PKCS#8 or the older header form).
bool ClePemChiffree(const std::vector<uint8_t>& AOctets)
{
  const std::string_view LTexte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  return LTexte.find("-----BEGIN ENCRYPTED PRIVATE KEY-----") != std::string_view::npos ||
    LTexte.find("Proc-Type: 4,ENCRYPTED") != std::string_view::npos;
}

// Every certificate of PEM bytes, each with the private key of the bytes when it matches; the
// key is deciphered with APhrase (the store's own files hold theirs in clear). AClePresente
// says whether a key could be read.
void LireCertificatsPem(const std::vector<uint8_t>& AOctets, std::vector<IPtr<ICertificat>>& ACertificats, const char* APhrase = "",
                        bool* AClePresente = nullptr)
{
  if (AOctets.empty() || AOctets.size() > static_cast<size_t>(INT32_MAX))
    return;
  EVP_PKEY* LCle = nullptr;
  {
    TBio LBio(BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size())));
    LCle = PEM_read_bio_PrivateKey(LBio.get(), nullptr, nullptr, const_cast<char*>(APhrase));
  }
  if (AClePresente)
    *AClePresente = LCle != nullptr;
  TBio LBio(BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size())));
  while (X509* LX509 = PEM_read_bio_X509_AUX(LBio.get(), nullptr, nullptr, nullptr)) {
    EVP_PKEY* LSienne = nullptr;
    if (LCle && X509_check_private_key(LX509, LCle) == 1) {
      EVP_PKEY_up_ref(LCle);
      LSienne = LCle;
    }
    ACertificats.push_back(IPtr<ICertificat>(Creer<TCertificat>(LX509, LSienne)));
  }
  EVP_PKEY_free(LCle);
  ERR_clear_error();
}

std::string EnPem(ICertificat& ACertificat)
{
  TBio LBio(BIO_new(BIO_s_mem()));
  bool LOk = PEM_write_bio_X509_AUX(LBio.get(), ACertificat.Contexte(false)) == 1;
  if (LOk && ACertificat.ClePrivee())
    LOk = PEM_write_bio_PrivateKey(LBio.get(), ACertificat.ClePrivee(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  if (!LOk)
    LeverErreurOpenSsl(MagasinsCertificats_RS_EchecAjout_XS, "PEM_write_bio_X509_AUX");
  char* LDonnees = nullptr;
  long n = BIO_get_mem_data(LBio.get(), &LDonnees);
  std::string LRes(LDonnees, static_cast<size_t>(n));
  return LRes;
}

[[noreturn]] void LeverErrno(const TChaineRessource& AMotif, int ACode)
{
  throw Exception(AMotif, {static_cast<uint32_t>(ACode), MessageErreurSysteme(ACode)});
}

class TMagasinCertificats : public TObjetInterfacable, public IMagasinCertificats
{
  VN_CLASSE(TMagasinCertificats, TObjetInterfacable, IMagasinCertificats)
public:
  // A folder store when ADossier is not empty, else a store in memory over ACertificats.
  TMagasinCertificats(std::string ADossier, std::string AFichierSysteme, std::vector<IPtr<ICertificat>> ACertificats)
      : FDossier(std::move(ADossier)), FFichierSysteme(std::move(AFichierSysteme)), FMemoire(std::move(ACertificats))
  {}

  std::string Dossier() override { return FDossier; }

  std::vector<IPtr<ICertificat>> Certificats() override
  {
    if (FDossier.empty()) {
      std::vector<IPtr<ICertificat>> LRes;
      for (const IPtr<ICertificat>& C : FMemoire)
        LRes.push_back(C->Dupliquer());
      return LRes;
    }
    std::vector<IPtr<ICertificat>> LRes;
    std::vector<uint8_t> LOctets;
    for (const std::string& LNom : ListerFichiers(FDossier, "*.pem", true))
      if (LireFichier(FDossier + "/" + LNom, LOctets))
        LireCertificatsPem(LOctets, LRes);
    if (!FFichierSysteme.empty() && LireFichier(FFichierSysteme, LOctets))
      LireCertificatsPem(LOctets, LRes);
    return LRes;
  }

  IPtr<ICertificat> Ajouter(const IPtr<ICertificat>& ACertificat, std::string_view) override
  {
    IPtr<ICertificat> LCopie = ACertificat->Dupliquer();
    if (FDossier.empty()) {
      Retirer(ACertificat->Dupliquer());
      FMemoire.push_back(LCopie);
      return LCopie->Dupliquer();
    }
    std::string LChemin = CheminDe(*ACertificat);
    // A file with a private key is its owner's alone.
    mode_t LMode = ModeSousMasque(ACertificat->ClePrivee() ? 0600 : 0644);
    if (int LErreur = EssayerEcrireFichierAtomique(LChemin, EnPem(*ACertificat), LMode))
      LeverErrno(MagasinsCertificats_RS_EchecAjout_XS, LErreur);
    return LCopie;
  }

  void Retirer(const IPtr<ICertificat>& ACertificat) override
  {
    std::vector<uint8_t> LEmpreinte = ACertificat->Empreinte(HandleAlgoSha1);
    std::string LChemin = FDossier.empty() ? std::string() : CheminDe(*ACertificat);
    X509_free(ACertificat->Contexte(true));
    if (FDossier.empty()) {
      std::erase_if(FMemoire, [&](const IPtr<ICertificat>& C) { return C->Empreinte(HandleAlgoSha1) == LEmpreinte; });
      return;
    }
    if (::unlink(LChemin.c_str()) != 0)
      LeverErrno(MagasinsCertificats_RS_EchecSuppression_XS, errno);
  }

  IPtr<ICertificat> ChercherParEmpreinte(const std::vector<uint8_t>& AEmpreinte) override
  {
    TypeHandleAlgorithme LAlgo;
    switch (AEmpreinte.size()) {
      case 16: LAlgo = HandleAlgoMd5; break;
      case 20: LAlgo = HandleAlgoSha1; break;
      case 32: LAlgo = HandleAlgoSha256; break;
      default: throw ExceptionTailleHachage();
    }
    for (const IPtr<ICertificat>& C : Certificats())
      if (C->Empreinte(LAlgo) == AEmpreinte)
        return C;
    return {};
  }

  IPtr<ICertificat> ChercherParSujet(std::string_view ATexte) override
  {
    std::string LCherche = Minuscules(ATexte);
    for (const IPtr<ICertificat>& C : Certificats())
      if (Minuscules(C->NomSujet(CFormatNomX500)).find(LCherche) != std::string::npos)
        return C;
    return {};
  }

  IPtr<ICertificat> ChercherParEmetteurEtNumeroSerie(std::string_view AEmetteur, const std::vector<uint8_t>& ANumeroSerie) override
  {
    std::vector<IPtr<ICertificat>> LTous = Certificats();
    for (bool LInverse : {false, true}) {
      X509_NAME* LNom = TexteEnNomX509(AEmetteur, LInverse);
      if (!LNom)
        continue;
      IPtr<ICertificat> LTrouve;
      for (const IPtr<ICertificat>& C : LTous) {
        X509* LX509 = C->Contexte(false);
        if (X509_NAME_cmp(X509_get_issuer_name(LX509), LNom) == 0 && NumeroSerieCorrespond(LX509, ANumeroSerie)) {
          LTrouve = C;
          break;
        }
      }
      X509_NAME_free(LNom);
      if (LTrouve)
        return LTrouve;
    }
    return {};
  }

private:
  std::string CheminDe(ICertificat& ACertificat)
  {
    return FDossier + "/" + TableauOctetsEnHexa(ACertificat.Empreinte(HandleAlgoSha1), true) + ".pem";
  }

  std::string FDossier;
  std::string FFichierSysteme;
  std::vector<IPtr<ICertificat>> FMemoire;
};

std::string DossierParDefaut(bool AOrdinateur)
{
  return (AOrdinateur ? DossierMachine() : DossierConfigurationUtilisateur()) + "/certificats";
}
}  // namespace

std::string DossierMagasinsCertificats(bool AOrdinateur)
{
  std::lock_guard LVerrou(GVerrouDossiers);
  const std::string& LDefini = AOrdinateur ? GDossierOrdinateur : GDossierUtilisateur;
  return LDefini.empty() ? DossierParDefaut(AOrdinateur) : LDefini;
}

void DefinirDossiersMagasinsCertificats(const std::string& AOrdinateur, const std::string& AUtilisateur)
{
  std::lock_guard LVerrou(GVerrouDossiers);
  GDossierOrdinateur = AOrdinateur;
  GDossierUtilisateur = AUtilisateur;
}

std::string FichierRacinesSysteme()
{
  std::lock_guard LVerrou(GVerrouDossiers);
  if (GRacinesDefinies)
    return GFichierRacines;
  const char* LEnv = std::getenv(X509_get_default_cert_file_env());
  return LEnv && *LEnv ? std::string(LEnv) : std::string(X509_get_default_cert_file());
}

void DefinirFichierRacinesSysteme(const std::string& AFichier)
{
  std::lock_guard LVerrou(GVerrouDossiers);
  GRacinesDefinies = true;
  GFichierRacines = AFichier;
}

IPtr<IMagasinCertificats> OuvrirMagasinCertificats(std::string_view ANom, bool AOrdinateur)
{
  std::string LNom(ANom);
  std::string LMajuscules = LNom;
  std::transform(LMajuscules.begin(), LMajuscules.end(), LMajuscules.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A store name is one folder name: it never climbs out of the stores' folder.
  if (LNom.empty() || LNom.find('/') != std::string::npos || LNom == "." || LNom == "..")
    throw Exception(MagasinsCertificats_RS_OuvertureMagasinNomme_SXS, {LNom, static_cast<uint32_t>(EINVAL), MessageErreurSysteme(EINVAL)});
  std::string LDossier = DossierMagasinsCertificats(AOrdinateur) + "/" + LMajuscules;
  if (!CreerDossierSiAbsent(LDossier)) {
    int LCode = errno ? errno : EACCES;
    throw Exception(MagasinsCertificats_RS_OuvertureMagasinNomme_SXS, {LNom, static_cast<uint32_t>(LCode), MessageErreurSysteme(LCode)});
  }
  std::string LSysteme = LMajuscules == CMagasinRacines ? FichierRacinesSysteme() : std::string();
  return IPtr<IMagasinCertificats>(Creer<TMagasinCertificats>(LDossier, LSysteme, std::vector<IPtr<ICertificat>>{}));
}

IPtr<IMagasinCertificats> OuvrirPfx(const std::vector<uint8_t>& AOctets, const TypeMotDePasseOffusque& AMotDePasse,
                                    TypeOptionStockageClesPriveesPfx, bool)
{
  PKCS12* LPfx = nullptr;
  if (!AOctets.empty() && AOctets.size() < static_cast<size_t>(INT32_MAX)) {
    const unsigned char* p = AOctets.data();
    LPfx = d2i_PKCS12(nullptr, &p, static_cast<long>(AOctets.size()));
  }
  EVP_PKEY* LCle = nullptr;
  X509* LX509 = nullptr;
  STACK_OF(X509)* LAutres = nullptr;
  bool LOk = false;
  if (LPfx) {
    std::string LClair = AMotDePasse.ValeurEnClair();
    LOk = PKCS12_parse(LPfx, LClair.c_str(), &LCle, &LX509, &LAutres) == 1;
    OPENSSL_cleanse(LClair.data(), LClair.size());
    PKCS12_free(LPfx);
  }
  if (!LOk) {
    uint32_t LCode = DerniereErreurOpenSsl();
    throw Exception(MagasinsCertificats_RS_OuvertureMagasin_XS, {LCode, DescriptionErreurOpenSsl(LCode)});
  }
  std::vector<IPtr<ICertificat>> LCertificats;
  if (LX509)
    LCertificats.push_back(IPtr<ICertificat>(Creer<TCertificat>(LX509, LCle)));
  else
    EVP_PKEY_free(LCle);
  for (int i = 0; LAutres && i < sk_X509_num(LAutres); ++i) {
    X509* LAutre = sk_X509_value(LAutres, i);
    X509_up_ref(LAutre);
    LCertificats.push_back(IPtr<ICertificat>(Creer<TCertificat>(LAutre, nullptr)));
  }
  sk_X509_pop_free(LAutres, X509_free);
  return CreerMagasinMemoire(LCertificats);
}

IPtr<IMagasinCertificats> CreerMagasinMemoire(const std::vector<IPtr<ICertificat>>& ACertificats)
{
  return IPtr<IMagasinCertificats>(Creer<TMagasinCertificats>(std::string(), std::string(), ACertificats));
}

X509_STORE* CreerMagasinConfianceX509(bool AAvecIntermediaires)
{
  X509_STORE* LRes = X509_STORE_new();
  if (!LRes)
    LeverErreurOpenSsl(Systeme_RS_ErreurSysteme_DSS, "X509_STORE_new");
  try {
    // The system's bundle once, through the machine's "ROOT".
    std::vector<IPtr<ICertificat>> LCertificats = OuvrirMagasinCertificats(CMagasinRacines, true)->Certificats();
    for (const IPtr<ICertificat>& C : RacinesAjoutees(false))
      LCertificats.push_back(C);
    if (AAvecIntermediaires)
      for (const IPtr<ICertificat>& C : OuvrirMagasinCertificats(CMagasinIntermediaires, true)->Certificats())
        LCertificats.push_back(C);
    for (const IPtr<ICertificat>& C : LCertificats)
      X509_STORE_add_cert(LRes, C->Contexte(false));
  } catch (...) {
    X509_STORE_free(LRes);
    throw;
  }
  ERR_clear_error();
  return LRes;
}

std::vector<IPtr<ICertificat>> RacinesAjoutees(bool AOrdinateur)
{
  std::string LDossier = OuvrirMagasinCertificats(CMagasinRacines, AOrdinateur)->Dossier();
  IPtr<IMagasinCertificats> LDossierSeul(Creer<TMagasinCertificats>(LDossier, std::string(), std::vector<IPtr<ICertificat>>{}));
  return LDossierSeul->Certificats();
}

IPtr<ICertificat> THlpCertificat::CertificatParEmpreinte(const std::vector<uint8_t>& AEmpreinte)
{
  if (AEmpreinte.empty())
    return {};
  return OuvrirMagasinCertificats(CMagasinPersonnel, true)->ChercherParEmpreinte(AEmpreinte);
}

std::vector<uint8_t> THlpCertificat::EmpreinteDeCertificat(const IPtr<ICertificat>& ACertificat, TypeHandleAlgorithme AAlgoHachage)
{
  return ACertificat ? ACertificat->Empreinte(AAlgoHachage) : std::vector<uint8_t>();
}

std::string THlpCertificat::ObjetDeCertificat(const IPtr<ICertificat>& ACertificat)
{
  return ACertificat ? ACertificat->NomSujet(CFormatNomSimple) : std::string();
}

std::vector<IPtr<ICertificat>> ImporterFichierCertificats(const std::vector<uint8_t>& AOctets, const TypeMotDePasseOffusque& AMotDePasse,
                                                          const IPtr<IMagasinCertificats>& ADestination)
{
  std::vector<IPtr<ICertificat>> LLus;
  if (ClePemChiffree(AOctets)) {
    // A key under a passphrase is read with the password given, or the import fails whole: a
    // certificate imported without its key could not serve TLS.
    std::string LClair = AMotDePasse.ValeurEnClair();
    bool LCle = false;
    LireCertificatsPem(AOctets, LLus, LClair.c_str(), &LCle);
    OPENSSL_cleanse(LClair.data(), LClair.size());
    if (!LCle)
      throw Exception(MagasinsCertificats_RS_CleNonDechiffree.Texte());
  } else
    LireCertificatsPem(AOctets, LLus);
  if (LLus.empty()) {
    const unsigned char* p = AOctets.data();
    if (PKCS12* LPfx = AOctets.empty() ? nullptr : d2i_PKCS12(nullptr, &p, static_cast<long>(AOctets.size()))) {
      PKCS12_free(LPfx);
      LLus = OuvrirPfx(AOctets, AMotDePasse, oscProcessus, false)->Certificats();
    } else {
      ERR_clear_error();
      LLus.push_back(ChargerCertificat(AOctets));
    }
  }
  std::vector<IPtr<ICertificat>> LRes;
  for (const IPtr<ICertificat>& C : LLus)
    LRes.push_back(ADestination->Ajouter(C, ""));
  return LRes;
}
