#pragma once
// The machine's HTTP server configuration: URL reservations (a prefix and the rights of the
// accounts that may listen on it) and certificate bindings (an address and port, or a host name
// and port for SNI, with the thumbprint of a certificate of a machine store). It is kept in one
// text file of the machine, read and written under a lock file, written beside itself and
// renamed. Every call answers the platform's codes: 0, 2 (no such entry), 5 (the
// configuration cannot be read or written by this process, or its folder cannot be reached),
// 13 (the file is damaged: it is never rewritten then), 87 (invalid argument), 183 (already
// exists), 259 (no more entries); another failure of the file system answers the platform's
// code of its errno (112 for a full disk...: Plateforme/Reseau/ErreursWindows).
//
//   if (uint32_t LCode = TConfigurationHttpSys::AjouterReservation({"https://+:443/brevane/", "D:(A;;GX;;;WD)"}))
//     ... LCode == 183 when the prefix is already reserved
//   TypeReservationHttpSys LReservation;
//   for (uint32_t i = 0; TConfigurationHttpSys::LireReservation(i, LReservation) == 0; ++i) ...

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/ResultatLecture.h"

inline constexpr uint32_t CHttpSysSucces = 0;
inline constexpr uint32_t CHttpSysIntrouvable = 2;
inline constexpr uint32_t CHttpSysAccesRefuse = 5;
inline constexpr uint32_t CHttpSysDonneesInvalides = 13;
inline constexpr uint32_t CHttpSysParametreIncorrect = 87;
inline constexpr uint32_t CHttpSysDejaExistant = 183;
inline constexpr uint32_t CHttpSysPlusDElements = 259;

struct TypeReservationHttpSys
{
  std::string PrefixeUrl;
  std::string Sddl;
};

struct TypeLiaisonHttpSys
{
  // Address and port (AF_INET or AF_INET6); for an SNI binding only the port counts.
  sockaddr_storage Adresse{};
  // Host name of an SNI binding; empty for an address binding.
  std::string Hote;
  std::vector<uint8_t> EmpreinteCertificat;
  TGUID AppId{};
  // Store of the certificate; empty means "MY".
  std::string NomMagasin;
};

struct TypeConfigurationHttpSys
{
  std::vector<TypeReservationHttpSys> Reservations;
  std::vector<TypeLiaisonHttpSys> Liaisons;
};

class TConfigurationHttpSys
{
public:
  // The folder of the configuration file: "httpsys" in the machine folder unless a test gives another
  // (ConfigurationHttpSysEssais.h).
  static std::string Dossier();

  // 0 when the configuration can be read (it is created empty when absent), else 5 or 13.
  static uint32_t Initialiser();

  // 87 for a prefix that is not "http[s]://host:port/.../" or an empty or multi-line SDDL; 183
  // when the prefix, or the same place under the other scheme, is reserved. The other calls
  // take the prefix with its scheme.
  static uint32_t AjouterReservation(const TypeReservationHttpSys& AReservation);
  static uint32_t SupprimerReservation(std::string_view APrefixe);
  static uint32_t LireReservation(uint32_t AIndex, TypeReservationHttpSys& AReservation);
  static uint32_t ChercherReservation(std::string_view APrefixe, TypeReservationHttpSys& AReservation);

  // 87 for an address of another family, a port 0 or an empty thumbprint; 183 when a binding
  // of the same key (address and port, or host name and port) exists.
  static uint32_t AjouterLiaison(const TypeLiaisonHttpSys& ALiaison);
  static uint32_t SupprimerLiaison(const TypeLiaisonHttpSys& ALiaison);
  // The SNI bindings (ASni) or the address bindings, in the order they were made.
  static uint32_t LireLiaison(bool ASni, uint32_t AIndex, TypeLiaisonHttpSys& ALiaison);
};

// The reservation prefix form: scheme, host ("+", "*", a name or an address), port, path
// ending with "/".
bool PrefixeUrlHttpSysValide(std::string_view APrefixe);
// Same prefix: scheme and host compared without case, the path exactly.
bool PrefixesUrlHttpSysEgaux(std::string_view A, std::string_view B);
// Two prefixes that cannot both be reserved: the same host, port and path, whatever the scheme
// (the server listens on the port, not on the scheme).
bool PrefixesUrlHttpSysEnConflit(std::string_view A, std::string_view B);
// The platform's text of a code of this module ("Accès refusé.").
std::string MessageErreurHttpSys(uint32_t ACode);

// A configuration file that cannot be read: its message names the line at fault.
VN_DECLARER_EXCEPTION(EConfigurationHttpSysInvalide, Exception);

VN_RESOURCESTRING(HttpSys_RS_EnteteInconnu, "Le fichier de configuration HTTP n'est pas reconnu : son en-tête est absent ou inconnu.");
VN_RESOURCESTRING(HttpSys_RS_FichierTronque_D, "Le fichier de configuration HTTP est tronqué (ligne %d).");
VN_RESOURCESTRING(HttpSys_RS_LigneMalFormee_D, "Le fichier de configuration HTTP est mal formé (ligne %d).");
VN_RESOURCESTRING(HttpSys_RS_ReservationInvalide_DS,
                  "Le fichier de configuration HTTP est mal formé (ligne %d) : la réservation « %s » n'est pas valide.");
VN_RESOURCESTRING(HttpSys_RS_ReservationEnConflit_DSS,
                  "Le fichier de configuration HTTP est mal formé (ligne %d) : la réservation « %s » est en conflit avec « %s ».");
VN_RESOURCESTRING(HttpSys_RS_LiaisonInvalide_D,
                  "Le fichier de configuration HTTP est mal formé (ligne %d) : la liaison de certificat n'est pas valide.");
VN_RESOURCESTRING(HttpSys_RS_LiaisonEnDouble_D,
                  "Le fichier de configuration HTTP est mal formé (ligne %d) : une liaison de certificat de même adresse la précède.");

// The file's text and its reading. Reading refuses any line it does not fully understand.
std::string EcrireConfigurationHttpSys(const TypeConfigurationHttpSys& AConfiguration);
TResultatLecture<TypeConfigurationHttpSys> LireConfigurationHttpSys(std::string_view ATexte);
