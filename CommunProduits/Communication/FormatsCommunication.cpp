/*
 * Converts messages to and from the bytes that travel on the channels. On the way out a message is
 * packed and encrypted, gathered into a transport block, then framed for a stream. On the way in
 * TLecteurTrames cuts the stream back into frames, and DepaqueterDonnees splits, decrypts and
 * checks each message before handing it on. A second pair of functions does this for the inherited
 * protocol, which has its own header. The rest finds, creates and caches two secret keys, each
 * cache under its own mutex.
 */
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/FormatsCommunicationEssais.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/FichierSecret.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Atomic, so that the limit can change while other threads read it. It also bounds the
// decompressed size of a body.
std::atomic<uint32_t> GLongueurMaxTrame{LongueurMaxTrameParDefaut};

[[noreturn]] void LeverFormatIncorrect() { throw EFormatDonneesCommunication(FormatsCommunication_RS_FormatIncorrect.Texte()); }

// Least significant byte first, whatever the machine: 0x01020304 is appended as 04 03 02 01.
void EcrireEntier32(TBytes& AOctets, uint32_t AValeur)
{
  for (int i = 0; i < 4; ++i)
    AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

// Reads four bytes unchecked: the caller must have made sure that they are there. Each byte is
// widened before the shift, so that one of 0x80 or more does not reach the sign bit of an int.
uint32_t LireEntier32(const uint8_t* AOctets)
{
  uint32_t LValeur = 0;
  for (int i = 0; i < 4; ++i)
    LValeur |= uint32_t{AOctets[i]} << (8 * i);
  return LValeur;
}

uint64_t LireEntier64(const uint8_t* AOctets)
{
  uint64_t LValeur = 0;
  for (int i = 0; i < 8; ++i)
    LValeur |= uint64_t{AOctets[i]} << (8 * i);
  return LValeur;
}

// Copies the 16 bytes as they lie in memory, and LireGuid does the reverse; no byte order is
// imposed here, unlike in EcrireEntier32.
void EcrireGuid(TBytes& AOctets, const TGUID& AGuid)
{
  const auto* LOctets = reinterpret_cast<const uint8_t*>(&AGuid);
  AOctets.insert(AOctets.end(), LOctets, LOctets + sizeof(TGUID));
}

TGUID LireGuid(const uint8_t* AOctets)
{
  TGUID LGuid;
  std::memcpy(&LGuid, AOctets, sizeof(TGUID));
  return LGuid;
}

// Rounds up to whole reads: 1 gives TailleLectureCanal, an exact multiple stays as it is and 0
// gives 0.
size_t ArrondiLecture(size_t ALongueur) { return (ALongueur + TailleLectureCanal - 1) / TailleLectureCanal * TailleLectureCanal; }

// May return null when the chosen cipher was not supplied, so both callers test the result.
IChiffreur* ChiffreurPour(int32_t AAutorisations, IChiffreur* APremier, IChiffreur* ASecond)
{
  return (AAutorisations & AutorisationChiffrementPartage) != 0 ? ASecond : APremier;
}

// Compression comes first because encrypted bytes hardly compress; DechiffrerCorps undoes the two
// steps in reverse order. A missing cipher raises an error, so the body does not leave in clear.
TBytes ChiffrerCorps(int32_t AAutorisations, TBytes AClair, IChiffreur* APremier, IChiffreur* ASecond)
{
  if (AAutorisations & AutorisationCompression)
    AClair = CompresserZlib(AClair);
  IChiffreur* LChiffreur = ChiffreurPour(AAutorisations, APremier, ASecond);
  if (!LChiffreur)
    throw EFormatDonneesCommunication(FormatsCommunication_RS_CleNonDefinie.Texte());
  return LChiffreur->Chiffrer(AClair);
}

TBytes DechiffrerCorps(int32_t AAutorisations, const uint8_t* ACorps, size_t ALongueur, IChiffreur* APremier, IChiffreur* ASecond)
{
  IChiffreur* LChiffreur = ChiffreurPour(AAutorisations, APremier, ASecond);
  TBytes LClair;
  if (!LChiffreur) {
    // A notification that arrives before the session is keyed is refused as malformed, not as
    // a missing key: the peer sent it too early, it did not fail to key the channel.
    if ((AAutorisations & AutorisationNotificationCS) == 0)
      throw EFormatDonneesCommunication(FormatsCommunication_RS_CleNonDefinie.Texte());
    // The empty result then fails the minimum size tests of the callers, and that is where the
    // malformed message error is raised.
    return LClair;
  }
  // Both ciphers pad to whole blocks: a body of any other length was cut or lengthened on the way.
  if (ALongueur == 0 || ALongueur % TailleBlocChiffrement != 0)
    LeverFormatIncorrect();
  LClair = LChiffreur->Dechiffrer(ACorps, ALongueur);
  if (AAutorisations & AutorisationCompression)
    LClair = DecompresserZlib(LClair.data(), LClair.size(), LongueurMaxTrameCommunication());
  return LClair;
}

// Flags that no sender writes. A reflected message is handed back by the sender's own intermediary
// and never written: taken from a channel, it would make this end answer in another's name.
void VerifierAutorisationsRecues(int32_t AAutorisations)
{
  if (AAutorisations & AutorisationRenvoiReponse)
    LeverFormatIncorrect();
}

// Channel data and signals set, clear or close the cipher of the intermediary they address: they
// are written with their one bit and call number 0, so under the channel's cipher, the session's.
// One that came under the shared key or with other flags was not written by a peer of the session.
bool EstDonneesOuSignalCanal(int32_t AAutorisations)
{
  return (AAutorisations & (AutorisationDonneesCanal | AutorisationSignalCanal)) != 0;
}

void VerifierDonneesOuSignalCanal(int32_t AAutorisations)
{
  // The comparison is with the whole flag word, so a channel bit joined to AutorisationCompression
  // or to the other channel bit is refused.
  if (EstDonneesOuSignalCanal(AAutorisations) && AAutorisations != AutorisationDonneesCanal && AAutorisations != AutorisationSignalCanal)
    LeverFormatIncorrect();
}

// AMessage may be null, as when compress2 fails and there is no stream to hold a text; zError then
// supplies the general text for the code.
[[noreturn]] void LeverErreurZlib(int ACode, const char* AMessage)
{
  throw EFormatDonneesCommunication(
    Format(FormatsCommunication_RS_ErreurZlib_DS.Texte(), {ACode, std::string(AMessage ? AMessage : zError(ACode))}));
}

// The flag, not an empty GCle, tells whether a key is held. Both are read and written under this
// mutex.
std::mutex GVerrouCle;
bool GClePresente = false;
TBytes GCle;
}  // namespace

uint32_t LongueurMaxTrameCommunication() { return GLongueurMaxTrame.load(); }

void DefinirLongueurMaxTrameCommunication(uint32_t ALongueur)
{
  GLongueurMaxTrame.store(ALongueur == 0 ? LongueurMaxTrameParDefaut : ALongueur);
}

// The header is a version byte, the magic bytes and eight control bytes, least significant first.
// The control value is the length times MultiplicateurControleTrame, so the reader can both
// recover the length and verify it. Were the multiplier 1000, a length of 5 would give 5000, and
// 5001 would be refused.
TBytes EncapsulerTrame(const uint8_t* ADonnees, size_t ALongueur)
{
  TBytes LTrame;
  LTrame.reserve(TailleEnTeteFlux + ALongueur);
  LTrame.push_back(VersionFluxCommunication);
  LTrame.insert(LTrame.end(), std::begin(MagieFluxCommunication), std::end(MagieFluxCommunication));
  uint64_t LControle = static_cast<uint64_t>(static_cast<int64_t>(ALongueur) * MultiplicateurControleTrame);
  for (int i = 0; i < 8; ++i)
    LTrame.push_back(static_cast<uint8_t>(LControle >> (8 * i)));
  LTrame.insert(LTrame.end(), ADonnees, ADonnees + ALongueur);
  return LTrame;
}

// Appends the bytes, then calls ATrame for each complete frame, so one call may deliver none, one
// or several. True means that the stream can go on, even with a frame still incomplete. False
// fills AErreur and AGravite and drops all that is held, since a bad header gives no way to find
// the next frame; frames already delivered stay delivered.
bool TLecteurTrames::Ajouter(const uint8_t* AOctets, size_t ALongueur, const std::function<void(TBytes&)>& ATrame, std::string& AErreur,
                             TypeGraviteErreurCommunication& AGravite)
{
  FOctets.insert(FOctets.end(), AOctets, AOctets + ALongueur);
  auto LEchec = [&](std::string AMessage, TypeGraviteErreurCommunication AGraviteEchec) {
    AErreur = std::move(AMessage);
    AGravite = AGraviteEchec;
    Vider();
    return false;
  };
  // A lone header is not examined until more bytes arrive.
  while (NombreOctetsRetenus() > TailleEnTeteFlux) {
    const uint8_t* LEnTete = FOctets.data() + FDebut;
    // The magic is tested before the version, so that a foreign program is reported as unknown and
    // not as a version that is too old or too recent.
    if (std::memcmp(LEnTete + 1, MagieFluxCommunication, sizeof(MagieFluxCommunication)) != 0)
      return LEchec(Format(FormatsCommunication_RS_ApplicationInconnue_S.Texte(), {OctetsEnHexa(LEnTete, TailleEnTeteFlux, false)}),
                    gecIncompatibilite);
    if (LEnTete[0] < VersionFluxCommunication)
      return LEchec(Format(FormatsCommunication_RS_VersionObsolete_D.Texte(), {int32_t{LEnTete[0]}}),
                    gecProtocoleCommunicationVarneObsolete);
    if (LEnTete[0] > VersionFluxCommunication)
      return LEchec(Format(FormatsCommunication_RS_VersionRecente_D.Texte(), {int32_t{LEnTete[0]}}),
                    gecProtocoleCommunicationVarneNonEncoreSupporte);
    uint64_t LControle = LireEntier64(LEnTete + 8);
    // The quotient is cut to 32 bits and proves nothing alone. Multiplying it back and comparing
    // with the control value catches both a remainder and lost high bits.
    auto LLongueur = static_cast<int32_t>(static_cast<uint32_t>(LControle / static_cast<uint64_t>(MultiplicateurControleTrame)));
    if (LLongueur < 0 || static_cast<uint64_t>(static_cast<int64_t>(LLongueur) * MultiplicateurControleTrame) != LControle ||
        static_cast<uint32_t>(LLongueur) > FLongueurMax)
      return LEchec(FormatsCommunication_RS_EnTeteIncorrect.Texte(), gecIncompatibilite);
    size_t LTotal = TailleEnTeteFlux + static_cast<size_t>(LLongueur);
    if (NombreOctetsRetenus() < LTotal) {
      // Asks for the missing part in whole reads, so that a large frame need not arrive in small
      // pieces. Only the bytes are kept: the header is examined again on the next call.
      FTailleProchaineLecture = ArrondiLecture(LTotal - NombreOctetsRetenus());
      return true;
    }
    // Copied out before the buffer is compacted, because LEnTete points into FOctets and the erase
    // or clear below makes it invalid.
    TBytes LTrame(LEnTete + TailleEnTeteFlux, LEnTete + LTotal);
    FDebut += LTotal;
    FTailleProchaineLecture = TailleLectureCanal;
    // What is consumed is dropped once it outweighs what is held, so that a long stream of
    // small frames does not keep moving the same bytes.
    if (FDebut == FOctets.size()) {
      FOctets.clear();
      FDebut = 0;
    } else if (FDebut > FOctets.size() / 2) {
      // With 10 bytes in the buffer, 6 consumed bytes are dropped and the other 4 moved to the
      // front; with 5 consumed, nothing moves yet.
      FOctets.erase(FOctets.begin(), FOctets.begin() + static_cast<std::ptrdiff_t>(FDebut));
      FDebut = 0;
    }
    // Called last, so that the reader has already passed this frame if ATrame throws or empties
    // the reader.
    ATrame(LTrame);
  }
  return true;
}

void TLecteurTrames::Vider()
{
  FOctets.clear();
  // Clearing alone would keep the capacity that a large frame had needed.
  FOctets.shrink_to_fit();
  FDebut = 0;
  FTailleProchaineLecture = TailleLectureCanal;
}

// Writes the protocol, the number of messages, then each message after its own length, all as
// 32-bit values. Two messages of 3 and 5 bytes make 8 + 4 + 3 + 4 + 5 = 24 bytes; an empty list
// gives the 8-byte header alone.
TBytes ConstruireBlocTransport(uint32_t AProtocole, const std::vector<TBytes>& AMessages)
{
  size_t LTaille = 8;
  for (const TBytes& LMessage : AMessages)
    LTaille += 4 + LMessage.size();
  TBytes LBloc;
  LBloc.reserve(LTaille);
  EcrireEntier32(LBloc, AProtocole);
  EcrireEntier32(LBloc, static_cast<uint32_t>(AMessages.size()));
  for (const TBytes& LMessage : AMessages) {
    EcrireEntier32(LBloc, static_cast<uint32_t>(LMessage.size()));
    LBloc.insert(LBloc.end(), LMessage.begin(), LMessage.end());
  }
  return LBloc;
}

// Does not look at the protocol number, which DepaqueterDonnees checks first. Each length is
// subtracted from LReste before its bytes are copied, and LReste must end at exactly 0, so surplus
// bytes are refused as well as missing ones.
std::vector<TBytes> DecouperBlocTransport(const TBytes& ABloc)
{
  if (ABloc.size() < 8)
    LeverFormatIncorrect();
  // Signed, so that taking off more than is left shows as a negative value instead of wrapping
  // round.
  int64_t LReste = static_cast<int64_t>(ABloc.size()) - 8;
  // Each message costs at least the 4 bytes of its length: with 20 bytes left, a count of 5 passes
  // this test and 6 is refused.
  auto LNombre = static_cast<int32_t>(LireEntier32(ABloc.data() + 4));
  // Checked against what is left before anything is allocated for it.
  if (LNombre < 0 || LNombre > LReste / 4)
    LeverFormatIncorrect();
  std::vector<TBytes> LMessages;
  LMessages.reserve(static_cast<size_t>(LNombre));
  size_t LPosition = 8;
  for (int32_t i = 0; i < LNombre; ++i) {
    LReste -= 4;
    if (LReste < 0)
      LeverFormatIncorrect();
    auto LLongueur = static_cast<int32_t>(LireEntier32(ABloc.data() + LPosition));
    LPosition += 4;
    if (LLongueur < 0)
      LeverFormatIncorrect();
    LReste -= LLongueur;
    if (LReste < 0)
      LeverFormatIncorrect();
    LMessages.emplace_back(ABloc.begin() + static_cast<std::ptrdiff_t>(LPosition),
                           ABloc.begin() + static_cast<std::ptrdiff_t>(LPosition + static_cast<size_t>(LLongueur)));
    LPosition += static_cast<size_t>(LLongueur);
  }
  if (LReste != 0)
    LeverFormatIncorrect();
  return LMessages;
}

// The inner header takes 44 bytes: flags at 0, source at 4, target at 20, call number at 36 and
// content length at 40. The flags are written twice, because the receiver needs them in clear to
// choose the cipher and then compares them with the encrypted copy.
TBytes EmpaqueterMessage(const TypeMessageCommunication& AMessage, IChiffreur* APremier, IChiffreur* ASecond)
{
  TBytes LInterne;
  LInterne.reserve(TailleEnTeteMessageInterne + AMessage.Contenu.size());
  EcrireEntier32(LInterne, static_cast<uint32_t>(AMessage.Autorisations));
  EcrireGuid(LInterne, AMessage.IdSource);
  EcrireGuid(LInterne, AMessage.IdCible);
  EcrireEntier32(LInterne, static_cast<uint32_t>(AMessage.IdEchange));
  EcrireEntier32(LInterne, static_cast<uint32_t>(AMessage.Contenu.size()));
  LInterne.insert(LInterne.end(), AMessage.Contenu.begin(), AMessage.Contenu.end());
  TBytes LCorps = ChiffrerCorps(AMessage.Autorisations, std::move(LInterne), APremier, ASecond);
  TBytes LMessage;
  LMessage.reserve(4 + LCorps.size());
  EcrireEntier32(LMessage, static_cast<uint32_t>(AMessage.Autorisations));
  LMessage.insert(LMessage.end(), LCorps.begin(), LCorps.end());
  return LMessage;
}

void DepaqueterDonnees(const TBytes& ADonnees, IChiffreur* APremier, IChiffreur* ASecond,
                       const std::function<void(TypeMessageCommunication&)>& ATraiter)
{
  // Wraps the fixed cipher in a function so that both forms share one body.
  DepaqueterDonnees(
    ADonnees, [APremier] { return APremier; }, ASecond, ATraiter);
}

// APremier is asked again for each message, so ATraiter may set or clear the session's cipher and
// the next message of the same block is read accordingly. Messages are handled one by one: when
// one is refused, those before it have already reached ATraiter.
void DepaqueterDonnees(const TBytes& ADonnees, const std::function<IChiffreur*()>& APremier, IChiffreur* ASecond,
                       const std::function<void(TypeMessageCommunication&)>& ATraiter)
{
  if (ADonnees.size() < 4 || LireEntier32(ADonnees.data()) != ProtocoleCommunication)
    LeverFormatIncorrect();
  for (const TBytes& LEntree : DecouperBlocTransport(ADonnees)) {
    // Four bytes are the clear flags alone, with no body behind them.
    if (LEntree.size() <= 4)
      LeverFormatIncorrect();
    TypeMessageCommunication LMessage;
    LMessage.Autorisations = static_cast<int32_t>(LireEntier32(LEntree.data()));
    // Checked before the body is deciphered: nothing is spent on a message refused anyway.
    VerifierAutorisationsRecues(LMessage.Autorisations);
    VerifierDonneesOuSignalCanal(LMessage.Autorisations);
    TBytes LInterne = DechiffrerCorps(LMessage.Autorisations, LEntree.data() + 4, LEntree.size() - 4, APremier(), ASecond);
    // The encrypted flags must equal the clear ones, which have just decided the cipher and the
    // decompression.
    if (LInterne.size() < TailleEnTeteMessageInterne || LireEntier32(LInterne.data()) != static_cast<uint32_t>(LMessage.Autorisations))
      LeverFormatIncorrect();
    LMessage.IdSource = LireGuid(LInterne.data() + 4);
    LMessage.IdCible = LireGuid(LInterne.data() + 20);
    LMessage.IdEchange = static_cast<int32_t>(LireEntier32(LInterne.data() + 36));
    auto LLongueur = static_cast<int32_t>(LireEntier32(LInterne.data() + 40));
    if (LLongueur < 0 || static_cast<size_t>(LLongueur) != LInterne.size() - TailleEnTeteMessageInterne)
      LeverFormatIncorrect();
    // Only possible at this point, because the call number lies in the encrypted part.
    if (EstDonneesOuSignalCanal(LMessage.Autorisations) && LMessage.IdEchange != 0)
      LeverFormatIncorrect();
    LMessage.Contenu.assign(LInterne.begin() + TailleEnTeteMessageInterne, LInterne.end());
    ATraiter(LMessage);
  }
}

// The first matching flag decides: AutorisationDeclarationConnectes wins over all others, while
// AutorisationDeclarationDeconnectes counts only when the message is neither a call nor a reply.
// Both declarations give nullopt, so there is nothing to send; a message with none of these flags
// raises the format error.
std::optional<TBytes> EmpaqueterMessageHerite(int32_t AAutorisations, int32_t AIdEchange, const TBytes& AContenu, IChiffreur* APremier,
                                              IChiffreur* ASecond)
{
  uint8_t LGenre;
  TBytes LClair;
  if (AAutorisations & AutorisationDeclarationConnectes)
    return std::nullopt;
  if (AAutorisations & AutorisationAppelRecu) {
    LGenre = 0;
    EcrireGuid(LClair, GuidRequeteHeritee);
    LClair.insert(LClair.end(), AContenu.begin(), AContenu.end());
  } else if (AAutorisations & AutorisationReponse) {
    // The content starts with one kind byte and four length bytes, which change places here: 07 02
    // 00 00 00 AA BB goes out as 02 00 00 00 07 00 00 00 AA BB.
    if (AContenu.size() < 5)
      LeverFormatIncorrect();
    LGenre = 1;
    // The peer reads the length first, then the kind, then three bytes it never reads.
    LClair.assign(AContenu.begin() + 1, AContenu.begin() + 5);
    LClair.push_back(AContenu[0]);
    LClair.insert(LClair.end(), 3, 0);
    LClair.insert(LClair.end(), AContenu.begin() + 5, AContenu.end());
  } else if (AAutorisations & AutorisationDeclarationDeconnectes) {
    return std::nullopt;
  } else {
    LeverFormatIncorrect();
  }
  TBytes LCorps = ChiffrerCorps(AAutorisations, std::move(LClair), APremier, ASecond);
  TBytes LMessage;
  LMessage.reserve(TailleEnTeteMessageHerite + LCorps.size());
  // This header stays in clear: protocol, flags, call number and body length at 0, 4, 8 and 12,
  // the genre at 16, three zero bytes, then a GUID at 20. The length is that of the encrypted
  // body, so it is known only after ChiffrerCorps.
  EcrireEntier32(LMessage, ProtocoleCommunicationHerite);
  EcrireEntier32(LMessage, static_cast<uint32_t>(AAutorisations));
  EcrireEntier32(LMessage, static_cast<uint32_t>(AIdEchange));
  EcrireEntier32(LMessage, static_cast<uint32_t>(LCorps.size()));
  LMessage.push_back(LGenre);
  LMessage.insert(LMessage.end(), 3, 0);  // never leftover memory
  EcrireGuid(LMessage, GuidProtocoleHerite);
  LMessage.insert(LMessage.end(), LCorps.begin(), LCorps.end());
  return LMessage;
}

// Takes exactly one message: the size must be the header plus the announced body. IdSource and
// IdCible stay as constructed, since this header carries neither.
TypeMessageCommunication DepaqueterMessageHerite(const TBytes& ADonnees, IChiffreur* ASecond)
{
  if (ADonnees.size() < TailleEnTeteMessageHerite || LireEntier32(ADonnees.data()) != ProtocoleCommunicationHerite)
    LeverFormatIncorrect();
  auto LLongueur = static_cast<int32_t>(LireEntier32(ADonnees.data() + 12));
  if (LLongueur < 0 || ADonnees.size() != TailleEnTeteMessageHerite + static_cast<size_t>(LLongueur))
    LeverFormatIncorrect();
  TypeMessageCommunication LMessage;
  // Received bodies always use the shared cipher.
  LMessage.Autorisations = static_cast<int32_t>(LireEntier32(ADonnees.data() + 4)) | AutorisationChiffrementPartage;
  VerifierAutorisationsRecues(LMessage.Autorisations);
  LMessage.IdEchange = static_cast<int32_t>(LireEntier32(ADonnees.data() + 8));
  uint8_t LGenre = ADonnees[16];
  // The kind is checked before the body is deciphered: nothing is spent on a message refused anyway.
  if (LGenre > 1)
    LeverFormatIncorrect();
  // The first cipher can be null because the forced AutorisationChiffrementPartage flag selects
  // ASecond.
  TBytes LClair =
    DechiffrerCorps(LMessage.Autorisations, ADonnees.data() + TailleEnTeteMessageHerite, static_cast<size_t>(LLongueur), nullptr, ASecond);
  if (LGenre == 1) {
    LMessage.Autorisations |= AutorisationReponse;
    if (LClair.size() < 5)
      LeverFormatIncorrect();
    // Puts the kind byte back in front of the length: 02 00 00 00 07 00 00 00 AA BB becomes 07 02
    // 00 00 00 AA BB.
    LMessage.Contenu.reserve(LClair.size());
    LMessage.Contenu.push_back(LClair[4]);
    LMessage.Contenu.insert(LMessage.Contenu.end(), LClair.begin(), LClair.begin() + 4);
    // A body of 5 to 7 bytes ends before offset 8; the minimum keeps the start within the vector,
    // and nothing more is copied.
    LMessage.Contenu.insert(LMessage.Contenu.end(), LClair.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(8, LClair.size())),
                            LClair.end());
  } else {
    LMessage.Autorisations |= AutorisationAppelRecu;
    if (LClair.size() < sizeof(TGUID))
      LeverFormatIncorrect();
    LMessage.Contenu.assign(LClair.begin() + sizeof(TGUID), LClair.end());
  }
  return LMessage;
}

TBytes CompresserZlib(const TBytes& AOctets)
{
  // The worst-case size, so that compress2 has room enough. The call then replaces LTaille with
  // the real length, to which the result is cut.
  uLongf LTaille = compressBound(static_cast<uLong>(AOctets.size()));
  TBytes LResultat(LTaille);
  int LCode = compress2(LResultat.data(), &LTaille, AOctets.data(), static_cast<uLong>(AOctets.size()), Z_DEFAULT_COMPRESSION);
  if (LCode != Z_OK)
    LeverErreurZlib(LCode, nullptr);
  LResultat.resize(LTaille);
  return LResultat;
}

// Inflates exactly one stream: input that is cut short, bytes after the end and output beyond
// ALongueurMax each raise an error.
TBytes DecompresserZlib(const uint8_t* AOctets, size_t ALongueur, size_t ALongueurMax)
{
  z_stream LFlux{};
  int LCode = inflateInit(&LFlux);
  if (LCode != Z_OK)
    LeverErreurZlib(LCode, LFlux.msg);
  // Frees the zlib state on every way out, including the exceptions thrown in the loop. It is
  // declared after the test of inflateInit, so it ends only a stream that was opened.
  struct TFin
  {
    z_stream& Flux;
    ~TFin() { inflateEnd(&Flux); }
  } LFin{LFlux};
  // The cast serves the type of the zlib field; inflate does not write to its input.
  LFlux.next_in = const_cast<Bytef*>(AOctets);
  LFlux.avail_in = static_cast<uInt>(ALongueur);
  TBytes LResultat;
  // Grown as output comes: a small input may claim a huge output.
  uint8_t LTampon[TailleLectureCanal];
  do {
    // Each turn starts again at the head of the buffer, so that avail_out afterwards tells what
    // this turn alone produced.
    LFlux.next_out = LTampon;
    LFlux.avail_out = sizeof(LTampon);
    LCode = inflate(&LFlux, Z_NO_FLUSH);
    if (LCode != Z_OK && LCode != Z_STREAM_END) {
      if (LCode == Z_BUF_ERROR)
        LCode = Z_DATA_ERROR;  // the input ended before the stream did
      LeverErreurZlib(LCode, LFlux.msg);
    }
    size_t LProduit = sizeof(LTampon) - LFlux.avail_out;
    // Tested before the bytes are added, so LResultat never grows past the limit; a result of
    // exactly ALongueurMax bytes is accepted.
    if (LResultat.size() + LProduit > ALongueurMax)
      throw EFormatDonneesCommunication(
        Format(FormatsCommunication_RS_DecompressionTropLongue_D.Texte(), {static_cast<int64_t>(ALongueurMax)}));
    LResultat.insert(LResultat.end(), LTampon, LTampon + LProduit);
  } while (LCode != Z_STREAM_END);
  // Bytes after the stream are not part of a message.
  if (LFlux.avail_in != 0)
    LeverErreurZlib(Z_DATA_ERROR, nullptr);
  return LResultat;
}

// --- The shared key ---

std::string FichierClePartageeUtilisateur() { return DossierDonneesUtilisateur() + "/varneth/cle-communication-partagee"; }

std::string FichierClePartageeMachine() { return DossierMachine() + "/cle-communication-partagee"; }

namespace
{
// A secret key file of 32 bytes, obfuscated in hexadecimal on its first line; AIllisible and
// AEcriture are the refusals of the key it holds.
TBytes LireOuCreerCleSecrete(const std::string& AFichier, const TChaineRessource& AIllisible, const TChaineRessource& AEcriture)
{
  // The key is what keeps strangers off the channels: a file others could have read or put
  // there is refused (LireFichierSecret says why), and one that exists but cannot be read is
  // not replaced: the other end holds its key.
  std::optional<std::vector<uint8_t>> LContenu;
  // Only a failure to open is turned into this key's own message; other exceptions go through
  // unchanged.
  try {
    LContenu = LireFichierSecret(AFichier);
  } catch (const EFOpenError&) {
    throw Exception(Format(AIllisible.Texte(), {AFichier}));
  }
  // An empty optional, unlike an exception, leads on to the creation of a new key.
  if (LContenu) {
    std::string_view LTexte(reinterpret_cast<const char*>(LContenu->data()), LContenu->size());
    // Without a line end, find gives npos and the whole text is kept.
    LTexte = LTexte.substr(0, LTexte.find('\n'));
    TBytes LOffusque;
    TBytes LCle;
    if (!TryHexaEnTableauOctets(LTexte, LOffusque) || !TryDesoffusquerOctets(LOffusque, LCle) || LCle.size() != 32)
      throw Exception(Format(AIllisible.Texte(), {AFichier}));
    return LCle;
  }
  TBytes LCle(32);
  GenererOctetsAleatoires(LCle.data(), LCle.size());
  // Always throws, so the steps after a failed one do not run.
  auto LEchec = [&](int AErreur) { throw Exception(Format(AEcriture.Texte(), {AFichier, MessageErreurSysteme(AErreur)})); };
  // The folders are made private on the way.
  if (int LErreur = CreerDossiers(AFichier.substr(0, AFichier.rfind('/')), 0700))
    LEchec(LErreur);
  TEcritureAtomique LEcriture(AFichier, 0600);
  if (int LErreur = LEcriture.Creer())
    LEchec(LErreur);
  if (int LErreur = LEcriture.Ecrire(TableauOctetsEnHexa(OffusquerOctets(LCle), true) + "\n"))
    LEchec(LErreur);
  // Another process may have created it meanwhile: the first one wins, both use its key.
  int LErreur = LEcriture.ValiderSansRemplacer();
  // The key generated here is dropped and the function runs again, now putting the file of the
  // other process through the same checks.
  if (LErreur == EEXIST)
    return LireOuCreerCleSecrete(AFichier, AIllisible, AEcriture);
  if (LErreur)
    LEchec(LErreur);
  return LCle;
}

// The machine's file when it exists, else the user's.
TBytes LireCleDuPoste(const std::string& AMachine, const std::function<TBytes(const std::string&)>& ALire, const std::string& AUtilisateur)
{
  // The choice rests on existence alone: if the machine's file is there but ALire refuses it, the
  // user's key is not tried instead. When there is no machine file, ALire may create the user's.
  return access(AMachine.c_str(), F_OK) == 0 ? ALire(AMachine) : ALire(AUtilisateur);
}

// The cached value is what OffusquerOctets returned, not the raw key. It and its flag are used
// under this mutex.
std::mutex GVerrouCleEchange;
bool GCleEchangePresente = false;
TBytes GCleEchangeOffusquee;
}  // namespace

TBytes LireOuCreerClePartagee(const std::string& AFichier)
{
  return LireOuCreerCleSecrete(AFichier, FormatsCommunication_RS_ClePartageeIllisible_S, FormatsCommunication_RS_ClePartageeEcriture_SS);
}

TBytes LireOuCreerCleEchangeAutomatique(const std::string& AFichier)
{
  return LireOuCreerCleSecrete(AFichier, FormatsCommunication_RS_CleEchangeAutomatiqueIllisible_S,
                               FormatsCommunication_RS_CleEchangeAutomatiqueEcriture_SS);
}

std::string FichierCleEchangeAutomatiqueUtilisateur() { return DossierDonneesUtilisateur() + "/varneth/cle-echange-automatique"; }

std::string FichierCleEchangeAutomatiqueMachine() { return DossierMachine() + "/cle-echange-automatique"; }

// Loads the key on the first call and answers from the cache afterwards. The lock is held while
// the file is read, so two threads do not load it at once. If the reading throws, the flag stays
// false and the next call tries again.
TBytes CleEchangeAutomatiqueOffusquee()
{
  std::lock_guard<std::mutex> LVerrou(GVerrouCleEchange);
  if (!GCleEchangePresente) {
    GCleEchangeOffusquee = OffusquerOctets(
      LireCleDuPoste(FichierCleEchangeAutomatiqueMachine(), LireOuCreerCleEchangeAutomatique, FichierCleEchangeAutomatiqueUtilisateur()));
    GCleEchangePresente = true;
  }
  return GCleEchangeOffusquee;
}

// Forgets the value in memory only; the file stays, and the next request reads it again.
void OublierCleEchangeAutomatique()
{
  std::lock_guard<std::mutex> LVerrou(GVerrouCleEchange);
  GCleEchangeOffusquee.clear();
  GCleEchangePresente = false;
}

void DefinirCleEchangeAutomatique(const TBytes& ACle)
{
  std::lock_guard<std::mutex> LVerrou(GVerrouCleEchange);
  GCleEchangeOffusquee = OffusquerOctets(ACle);
  GCleEchangePresente = true;
}

// Loads and caches like CleEchangeAutomatiqueOffusquee, but returns the key itself, as a copy made
// under the lock.
TBytes ClePartageeCommunication()
{
  std::lock_guard<std::mutex> LVerrou(GVerrouCle);
  if (!GClePresente) {
    GCle = LireCleDuPoste(FichierClePartageeMachine(), LireOuCreerClePartagee, FichierClePartageeUtilisateur());
    GClePresente = true;
  }
  return GCle;
}

// Once this is called, ClePartageeCommunication no longer looks for a key file.
void DefinirClePartageeCommunication(const TBytes& ACle)
{
  std::lock_guard<std::mutex> LVerrou(GVerrouCle);
  GCle = ACle;
  GClePresente = true;
}

// The first call may read or even create the key file, and so may raise that file's errors.
IPtr<IChiffreur> CreerChiffreurPartage() { return CreerChiffreurAesCbc(ClePartageeCommunication(), {}); }
