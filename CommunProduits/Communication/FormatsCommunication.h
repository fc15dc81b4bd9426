#pragma once
// The bytes that the communication layer puts on a channel and takes from it. Three layers
// nest, outermost first:
//
// 1. The stream header, in front of every write on byte-stream channels (TCP, byte-mode pipes):
//      0   1  version 0xA0
//      1   7  "Varneth"
//      8   8  int64 L x MultiplicateurControleTrame, L the length of the framed data
//      16  L  one transport block (or one legacy message)
// 2. The transport block of protocol 17: uint32 17, int32 count N, then N times an int32 length
//    and that many bytes. N = 0 (8 bytes) is the inactivity keep-alive.
// 3. The message: uint32 Autorisations in clear, then Encipher(Compress(inner message)), where
//    the inner message is Autorisations, IdSource, IdCible (GUIDs, Windows layout), int32
//    IdEchange, int32 payload length P, the payload. Compress is zlib at the default level
//    under 0x400; the shared cipher enciphers under 0x100, the channel cipher otherwise.
//
// The legacy protocol 3 of the update service has one message per write, no block and no
// interlocutor identifiers: uint32 3, Autorisations, int32 IdEchange, int32 body length B, uint8
// kind (0 request, 1 answer), 3 zero bytes, a 16-byte tag, then the B bytes of the body.
//
// Integers are little-endian. Everything that reads outside bytes checks a length against what
// is left before using it; failures raise "Les données reçues ont un format incorrect". A received
// message is also refused when its parts disagree in a way no sender writes: a body that is not
// whole cipher blocks, an inner header whose Autorisations or payload length differ from the
// message's, the reflection flag 0x40, channel data or a signal (0x200000, 0x400000) with any other
// flag or a call number.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Communication/TypesCommunication.h"
#include "CommunProduits/Chiffrement/Chiffreurs.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Guid.h"

VN_RESOURCESTRING(FormatsCommunication_RS_ApplicationInconnue_S, "Tentative de connexion à une application inconnue (%s).");
VN_RESOURCESTRING(FormatsCommunication_RS_VersionObsolete_D, "Tentative de connexion à une version qui n'est plus prise en charge (%d).");
VN_RESOURCESTRING(FormatsCommunication_RS_VersionRecente_D, "Tentative de connexion à une version plus récente (%d).");
VN_RESOURCESTRING(FormatsCommunication_RS_EnTeteIncorrect, "En-tête de message incorrect.");
VN_RESOURCESTRING(FormatsCommunication_RS_FormatIncorrect, "Les données reçues ont un format incorrect");
VN_RESOURCESTRING(FormatsCommunication_RS_CleNonDefinie, "Clé de chiffrement non définie.");
VN_RESOURCESTRING(FormatsCommunication_RS_ErreurZlib_DS, "Erreur de compression des données (zlib %d) : %s");
VN_RESOURCESTRING(FormatsCommunication_RS_DecompressionTropLongue_D, "Les données décompressées dépassent la taille admise (%d octets).");
VN_RESOURCESTRING(FormatsCommunication_RS_ClePartageeIllisible_S, "La clé de communication partagée « %s » est illisible.");
VN_RESOURCESTRING(FormatsCommunication_RS_ClePartageeEcriture_SS, "Impossible d'enregistrer la clé de communication partagée « %s » : %s");
VN_RESOURCESTRING(FormatsCommunication_RS_CleEchangeAutomatiqueIllisible_S, "La clé d'échange automatique « %s » est illisible.");
VN_RESOURCESTRING(FormatsCommunication_RS_CleEchangeAutomatiqueEcriture_SS,
                  "Impossible d'enregistrer la clé d'échange automatique « %s » : %s");

// Every refusal of received bytes; the intermediary closes the channel with its message.
VN_DECLARER_EXCEPTION(EFormatDonneesCommunication, Exception);

inline constexpr uint8_t VersionFluxCommunication = 0xA0;
inline constexpr char MagieFluxCommunication[7] = {'V', 'a', 'r', 'n', 'e', 't', 'h'};
// The framing check: the header carries the length times this constant, so that a peer that is
// not ours (or a stream out of step) is refused at its first header. Both ends must use the same
// value; it is prime, below 2^31, so that L x K stays within 64 bits for every L.
inline constexpr int64_t MultiplicateurControleTrame = 1000000007;
inline constexpr size_t TailleEnTeteFlux = 16;
// Reads are asked in steps of this size.
inline constexpr size_t TailleLectureCanal = 16384;
// The default bound of an announced frame (and of a decompressed message).
inline constexpr uint32_t LongueurMaxTrameParDefaut = 64u * 1024 * 1024;

inline constexpr uint32_t ProtocoleCommunication = 17;
inline constexpr uint32_t ProtocoleCommunicationHerite = 3;
inline constexpr size_t TailleEnTeteMessageInterne = 44;
inline constexpr size_t TailleEnTeteMessageHerite = 36;
// Both ciphers are AES-CBC with PKCS#7 padding: every body is whole blocks of this size.
inline constexpr size_t TailleBlocChiffrement = 16;
inline constexpr TGUID GuidProtocoleHerite = TGUID::Depuis("{7ADC2E09-730C-4963-8A5E-92A1C1D75FB8}");
inline constexpr TGUID GuidRequeteHeritee = TGUID::Depuis("{1776CAEA-EAFE-41E1-B08C-067413C03608}");

// The envelope bits (the others are carried unchanged).
inline constexpr int32_t AutorisationLotDiffere = 0x20;
inline constexpr int32_t AutorisationChiffrementPartage = 0x100;
inline constexpr int32_t AutorisationCompression = 0x400;
inline constexpr int32_t AutorisationSeulementSiChiffre = 0x1000000;

// The frame bound (bytes of framed data): 64 MiB; tests lower it (FormatsCommunicationEssais.h).
uint32_t LongueurMaxTrameCommunication();

// Header and data of one write on a framed channel.
TBytes EncapsulerTrame(const uint8_t* ADonnees, size_t ALongueur);
inline TBytes EncapsulerTrame(const TBytes& ADonnees) { return EncapsulerTrame(ADonnees.data(), ADonnees.size()); }

// The frames of one channel, rebuilt from reads of any size. Bytes are held only as they arrive:
// an announced length is checked against the bound but never allocated ahead.
class TLecteurTrames
{
public:
  explicit TLecteurTrames(uint32_t ALongueurMax = LongueurMaxTrameCommunication()) : FLongueurMax(ALongueurMax) {}

  // Appends the bytes read and hands every complete frame to ATrame, in order. False on a
  // framing failure (AErreur, AGravite given; the channel must be closed; the bytes held are
  // dropped).
  bool Ajouter(const uint8_t* AOctets, size_t ALongueur, const std::function<void(TBytes&)>& ATrame, std::string& AErreur,
               TypeGraviteErreurCommunication& AGravite);
  // How many bytes the next read should ask.
  size_t TailleProchaineLecture() const { return FTailleProchaineLecture; }
  size_t NombreOctetsRetenus() const { return FOctets.size() - FDebut; }
  void Vider();

private:
  uint32_t FLongueurMax;
  TBytes FOctets;
  size_t FDebut = 0;
  size_t FTailleProchaineLecture = TailleLectureCanal;
};

// Transport block of AProtocole from the messages, in order.
TBytes ConstruireBlocTransport(uint32_t AProtocole, const std::vector<TBytes>& AMessages);
// The messages of a block whose protocol number the caller has checked.
std::vector<TBytes> DecouperBlocTransport(const TBytes& ABloc);

struct TypeMessageCommunication
{
  int32_t Autorisations = 0;
  TGUID IdSource;
  TGUID IdCible;
  int32_t IdEchange = 0;
  TBytes Contenu;
};

// APremier: the channel cipher, nil until the session secret is set. ASecond: the shared cipher.
TBytes EmpaqueterMessage(const TypeMessageCommunication& AMessage, IChiffreur* APremier, IChiffreur* ASecond);
// Unpacks one write of protocol 17, handing each message to ATraiter before reading the next one
// (a failure leaves the messages handed before it delivered).
void DepaqueterDonnees(const TBytes& ADonnees, IChiffreur* APremier, IChiffreur* ASecond,
                       const std::function<void(TypeMessageCommunication&)>& ATraiter);
// The same, the channel cipher read again before each message: a message of the block may key
// the channel (or take its key away) for the messages after it.
void DepaqueterDonnees(const TBytes& ADonnees, const std::function<IChiffreur*()>& APremier, IChiffreur* ASecond,
                       const std::function<void(TypeMessageCommunication&)>& ATraiter);

// Legacy protocol 3. Nothing is written for connected and disconnected declarations (nullopt);
// other kinds than requests and answers are refused.
std::optional<TBytes> EmpaqueterMessageHerite(int32_t AAutorisations, int32_t AIdEchange, const TBytes& AContenu, IChiffreur* APremier,
                                              IChiffreur* ASecond);
// Autorisations gain 0x100 and 0x4 (request) or 0x8 (answer); identifiers are left empty.
TypeMessageCommunication DepaqueterMessageHerite(const TBytes& ADonnees, IChiffreur* ASecond);

// zlib stream format at the default level; decompression stops at ALongueurMax bytes.
TBytes CompresserZlib(const TBytes& AOctets);
TBytes DecompresserZlib(const uint8_t* AOctets, size_t ALongueur, size_t ALongueurMax);

// The shared cipher's key (32 bytes), a secret both ends hold before any exchange. Read, on
// first use, from the machine's data folder when the file exists there, else from the user's,
// where it is created with a random key; the file holds the key obfuscated and is readable by
// its owner only.
TBytes ClePartageeCommunication();
// Replaces the key of this process (the demonstration server and the tests give theirs).
void DefinirClePartageeCommunication(const TBytes& ACle);
// The file form: reads AFichier, or creates it with a new key when it does not exist. A file
// that is not an ordinary file of the current user, or that others may read or write, is
// refused with the text of LireFichierSecret (EFichierSecretRefuse).
TBytes LireOuCreerClePartagee(const std::string& AFichier);
std::string FichierClePartageeUtilisateur();
std::string FichierClePartageeMachine();
// A new shared cipher (CBC, zero vector) over the key of this process.
IPtr<IChiffreur> CreerChiffreurPartage();

// The automatic-exchange key (32 bytes): the secret that a managed server and its consoles share
// for the password-less login, which the server grants enciphered with it. Kept as the shared
// key is, in a file of its own beside it (machine's data folder when the file exists there, else
// the user's, created with a random key on first use), and handed back obfuscated: the caller
// clears it (DesoffusquerOctets) only to use it.
TBytes CleEchangeAutomatiqueOffusquee();
// Replaces the key of this process (the demonstration server and the tests give theirs), in clear.
void DefinirCleEchangeAutomatique(const TBytes& ACle);
// The file form, as LireOuCreerClePartagee, with the automatic-exchange key's own refusals.
TBytes LireOuCreerCleEchangeAutomatique(const std::string& AFichier);
std::string FichierCleEchangeAutomatiqueUtilisateur();
std::string FichierCleEchangeAutomatiqueMachine();
