#pragma once
// The machine's HTTP server configuration as the Windows configuration screen and the
// installation steps see it: URL reservations with their rights in readable French, and
// certificate bindings with the certificate they name. Changes raise a French message naming
// the prefix or the certificate, the code and its text; a refused access at creation is only
// recorded (AccesRefuse), so that the screen can offer the elevated mode.
//
//   TAdminConfigHttp LConfig;
//   std::vector<TypeReservationUrl> LReservations = LConfig.ListerReservationsUrl();
//   TAdminConfigHttp::TrierListeReservationsUrl(LReservations);
//   LConfig.CreerReservation({"https://+:443/brevane/", "D:(A;;GX;;;NS)"});
//   LConfig.VerifierLiaisonsCertificatsAveclePort(443);

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Objet.h"

VN_RESOURCESTRING(AdminConfigHttp_RS_EchecConnexion_XS,
                  "La connexion au service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_EchecDeconnexion_XS,
                  "La déconnexion du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_EchecInterrogation_XS,
                  "L'interrogation du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_PrefixeDejaReserve_S, "Le préfixe d'URL %s est déjà réservé.");
VN_RESOURCESTRING(AdminConfigHttp_RS_PrefixeEnConflit_SS,
                  "Le prefixe d'URL %0:s ne peut pas être réservé car le préfixe %1:s est déjà réservé.");
VN_RESOURCESTRING(AdminConfigHttp_RS_EchecReservation_SXS, "La réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_EchecSuppressionReservation_SXS,
                  "La suppression de la réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_EchecCreationLiaison_SXS,
                  "La création de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_EchecSuppressionLiaison_SXS,
                  "La suppression de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_LiaisonInvalide_SSS, "La liaison pour %0:s:%1:s est invalide : %2:s");
VN_RESOURCESTRING(AdminConfigHttp_RS_AucuneLiaison_D, "Aucune liaison avec un certificat n'a été définie pour le port %d.");
VN_RESOURCESTRING(AdminConfigHttp_RS_PeutLire_S, "%s peut lire");
VN_RESOURCESTRING(AdminConfigHttp_RS_PeutDeleguer_S, "%s peut déléguer");
VN_RESOURCESTRING(AdminConfigHttp_RS_PeutEcouter_S, "%s peut écouter");
VN_RESOURCESTRING(AdminConfigHttp_RS_PeutTout_S, "%s peut écouter et déléguer");
VN_RESOURCESTRING(AdminConfigHttp_RS_NePeutPasLire_S, "%s ne peut pas lire");
VN_RESOURCESTRING(AdminConfigHttp_RS_NePeutPasDeleguer_S, "%s ne peut pas déléguer");
VN_RESOURCESTRING(AdminConfigHttp_RS_NePeutPasEcouter_S, "%s ne peut pas écouter");
VN_RESOURCESTRING(AdminConfigHttp_RS_NePeutRien_S, "%s ne peut ni écouter, ni déléguer");
VN_RESOURCESTRING(AdminConfigHttp_RS_AucunDroit, "Aucun droit");
VN_RESOURCESTRING(AdminConfigHttp_RS_DroitsIllimites, "Droits illimités");
VN_RESOURCESTRING(AdminConfigHttp_RS_TypeInconnu, "Type inconnu");
VN_RESOURCESTRING(AdminConfigHttp_RS_MasqueInconnu, "Masque inconnu");
VN_RESOURCESTRING(AdminConfigHttp_RS_Sddl_S, "SDDL : %s");
VN_RESOURCESTRING(AdminConfigHttp_RS_HoteDefautIPv4, "Hôte par défaut pour IP v4");
VN_RESOURCESTRING(AdminConfigHttp_RS_HoteDefautIPv6, "Hôte par défaut pour IP v6");
VN_RESOURCESTRING(AdminConfigHttp_RS_MasqueIPv4, "Masque réseau IP v4 :");
VN_RESOURCESTRING(AdminConfigHttp_RS_MasqueIPv6, "Masque réseau IP v6 :");
VN_RESOURCESTRING(AdminConfigHttp_RS_Masque, "Masque réseau :");
VN_RESOURCESTRING(AdminConfigHttp_RS_MasqueInvalide, "Masque réseau invalide");
VN_RESOURCESTRING(AdminConfigHttp_RS_CertificatIntrouvable_S, "Certificat introuvable %s");

struct TypeReservationUrl
{
  std::string PrefixeUrl;
  std::string Sddl;
  // All zero when the prefix cannot be split.
  TypeUrlDecomposee PrefixeUrlDecompose;

  TypeReservationUrl() = default;
  TypeReservationUrl(std::string APrefixe, std::string ASddl);
};

struct TypeLiaisonCertificat
{
  sockaddr_storage MasqueReseau{};
  std::string Hote;
  std::vector<uint8_t> EmpreinteCertificat;
  TGUID AppId{};
  std::string NomMagasin;
  std::string StrHote;
  std::string StrPortTcp;
  std::string ObjetCertificat;

  // The certificate in the machine's store NomMagasin ("MY" when empty); nil when absent.
  IPtr<ICertificat> Certificat() const;
  void MajChampsCalcules();
};

class TComparateurReservationsUrl
{
public:
  // HTTPS first; host "+" first and "*" last; port; path; extra information.
  static int Compare(const TypeReservationUrl& A, const TypeReservationUrl& B);
};

class TAdminConfigHttp : public TObject
{
  VN_CLASSE(TAdminConfigHttp, TObject)
public:
  TAdminConfigHttp();
  ~TAdminConfigHttp() override = default;

  bool SupporteSni() const { return FSupporteSni; }
  bool IpV4Actif() const { return FIpV4Actif; }
  bool IpV6Actif() const { return FIpV6Actif; }
  bool AccesRefuse() const { return FAccesRefuse; }
  bool SansSupportHttpApi() const { return FSansSupportHttpApi; }

  std::vector<TypeReservationUrl> ListerReservationsUrl();
  static void TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AReservations);
  [[nodiscard]] bool ChercherReservationParPrefixe(TypeReservationUrl& AReservation);
  bool PrefixeUrlDejaReserve(std::string_view APrefixe);
  void CreerReservation(const TypeReservationUrl& AReservation);
  void SupprimerReservation(const TypeReservationUrl& AReservation);

  std::vector<TypeLiaisonCertificat> ListerLiaisonsCertificats();
  void CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
  void SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
  // Every binding of the port must hold a certificate that suits an HTTPS server; at least one
  // binding must exist.
  void VerifierLiaisonsCertificatsAveclePort(uint16_t APortTcp);

  // One line per entry ("Tout le monde peut écouter"), "Aucun droit", "Droits illimités", or
  // empty for a text or an entry outside what the reservations use. Never raises.
  static std::string SddlEnClair(std::string_view ASddl, bool AInclureSddl);
  static std::vector<std::string> DroitsEnClair(const std::vector<TypeReservationUrl>& AReservations, bool AInclureSddl);

private:
  bool FWSAStartupOk = false;
  bool FHttpInitializeOk = false;
  bool FSupporteSni = false;
  bool FIpV4Actif = false;
  bool FIpV6Actif = false;
  bool FAccesRefuse = false;
  bool FSansSupportHttpApi = false;
};
