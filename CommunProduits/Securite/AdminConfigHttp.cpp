#include "CommunProduits/Securite/AdminConfigHttp.h"

#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/TestCertificatServeur.h"
#include "Plateforme/HttpSys/ConfigurationHttpSys.h"
#include "Plateforme/HttpSys/Sddl.h"

namespace
{
bool FamilleDisponible(int AFamille)
{
  int LSocket = ::socket(AFamille, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (LSocket < 0)
    return false;
  ::close(LSocket);
  return true;
}

TypeLiaisonHttpSys VersHttpSys(const TypeLiaisonCertificat& L)
{
  TypeLiaisonHttpSys LRes;
  LRes.Adresse = L.MasqueReseau;
  LRes.Hote = L.Hote;
  LRes.EmpreinteCertificat = L.EmpreinteCertificat;
  LRes.AppId = L.AppId;
  LRes.NomMagasin = L.NomMagasin;
  return LRes;
}

TypeLiaisonCertificat DepuisHttpSys(const TypeLiaisonHttpSys& L)
{
  TypeLiaisonCertificat LRes;
  LRes.MasqueReseau = L.Adresse;
  LRes.Hote = L.Hote;
  LRes.EmpreinteCertificat = L.EmpreinteCertificat;
  LRes.AppId = L.AppId;
  LRes.NomMagasin = L.NomMagasin;
  return LRes;
}

// Replaces the first occurrence of ADe, case ignored; False when there is none.
bool RemplacerPremier(std::string& ATexte, std::string_view ADe, std::string_view APar)
{
  auto LTrouve = std::search(ATexte.begin(), ATexte.end(), ADe.begin(), ADe.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  if (LTrouve == ATexte.end())
    return false;
  ATexte.replace(LTrouve, LTrouve + static_cast<std::ptrdiff_t>(ADe.size()), APar);
  return true;
}

[[noreturn]] void LeverInterrogation(uint32_t ACode)
{
  throw Exception(AdminConfigHttp_RS_EchecInterrogation_XS, {ACode, MessageErreurHttpSys(ACode)});
}

int RangHote(const std::string& AHote) { return AHote == "+" ? 0 : AHote == "*" ? 2 : 1; }

int Comparer(const std::string& A, const std::string& B)
{
  int r = A.compare(B);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

std::string NomCompte(const std::string& ASid)
{
  std::string LDomaine, LNom;
  if (!NomCompteDeSid(ASid, LDomaine, LNom))
    return ASid;
  return LDomaine.empty() ? LNom : LDomaine + "\\" + LNom;
}
}  // namespace

TypeReservationUrl::TypeReservationUrl(std::string APrefixe, std::string ASddl) : PrefixeUrl(std::move(APrefixe)), Sddl(std::move(ASddl))
{
  TypeUrlDecomposee LDecompose;
  if (LDecompose.TrySetUrlComplete(PrefixeUrl))
    PrefixeUrlDecompose = LDecompose;
}

IPtr<ICertificat> TypeLiaisonCertificat::Certificat() const
{
  IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats(NomMagasin.empty() ? CMagasinPersonnel : NomMagasin, true);
  return LMagasin->ChercherParEmpreinte(EmpreinteCertificat);
}

void TypeLiaisonCertificat::MajChampsCalcules()
{
  StrPortTcp.clear();
  if (MasqueReseau.ss_family == AF_INET)
    StrPortTcp = std::to_string(GetPortIPv4(MasqueReseau));
  else if (MasqueReseau.ss_family == AF_INET6)
    StrPortTcp = std::to_string(GetPortIPv6(MasqueReseau));

  StrHote = Hote;
  if (StrHote.empty()) {
    try {
      sockaddr_storage LAdresse = MasqueReseau;
      if (MasqueReseau.ss_family == AF_INET) {
        SetPortIPv4(LAdresse, 0);
        if (reinterpret_cast<const sockaddr_in&>(LAdresse).sin_addr.s_addr == 0)
          StrHote = AdminConfigHttp_RS_HoteDefautIPv4;
        else
          StrHote = std::string(AdminConfigHttp_RS_MasqueIPv4) + " " + SockAddrVersTexte(LAdresse);
      } else if (MasqueReseau.ss_family == AF_INET6) {
        SetPortIPv6(LAdresse, 0);
        static const in6_addr CZero{};
        if (std::memcmp(&reinterpret_cast<const sockaddr_in6&>(LAdresse).sin6_addr, &CZero, sizeof CZero) == 0)
          StrHote = AdminConfigHttp_RS_HoteDefautIPv6;
        else
          StrHote = std::string(AdminConfigHttp_RS_MasqueIPv6) + " " + SockAddrVersTexte(LAdresse);
      } else
        StrHote = std::string(AdminConfigHttp_RS_Masque) + " " + SockAddrVersTexte(LAdresse);
    } catch (const Exception&) {
      StrHote = AdminConfigHttp_RS_MasqueInvalide;
    }
  }

  // A thumbprint that no store can look up (a length of no known digest) is a missing
  // certificate too: the listing must go on, so that the binding can be deleted.
  IPtr<ICertificat> LCertificat;
  try {
    LCertificat = Certificat();
  } catch (const Exception&) {}
  ObjetCertificat = LCertificat ? LCertificat->NomSujet(CFormatNomSimple)
                                : Format(AdminConfigHttp_RS_CertificatIntrouvable_S, {TableauOctetsEnHexa(EmpreinteCertificat, true)});
}

int TComparateurReservationsUrl::Compare(const TypeReservationUrl& A, const TypeReservationUrl& B)
{
  const TypeUrlDecomposee& UA = A.PrefixeUrlDecompose;
  const TypeUrlDecomposee& UB = B.PrefixeUrlDecompose;
  if (UA.Https != UB.Https)
    return UA.Https ? -1 : 1;
  if (int r = RangHote(UA.NomServeur) - RangHote(UB.NomServeur))
    return r < 0 ? -1 : 1;
  if (RangHote(UA.NomServeur) == 1)
    if (int r = Comparer(UA.NomServeur, UB.NomServeur))
      return r;
  if (UA.PortTcp != UB.PortTcp)
    return UA.PortTcp < UB.PortTcp ? -1 : 1;
  if (int r = Comparer(UA.ParamUrl, UB.ParamUrl))
    return r;
  return Comparer(UA.ExtraInfo, UB.ExtraInfo);
}

TAdminConfigHttp::TAdminConfigHttp()
{
  InitialiserWinsock();
  FWSAStartupOk = true;
  FSupporteSni = !RestrictionsApiWindows().SansSupportSni;
  FIpV4Actif = FamilleDisponible(AF_INET);
  FIpV6Actif = FamilleDisponible(AF_INET6);
  if (RestrictionsApiWindows().SansSupportHttpApi) {
    FSansSupportHttpApi = true;
    return;
  }
  uint32_t LCode = TConfigurationHttpSys::Initialiser();
  if (LCode == CHttpSysAccesRefuse)
    FAccesRefuse = true;
  else if (LCode != CHttpSysSucces)
    throw Exception(AdminConfigHttp_RS_EchecConnexion_XS, {LCode, MessageErreurHttpSys(LCode)});
  else
    FHttpInitializeOk = true;
}

std::vector<TypeReservationUrl> TAdminConfigHttp::ListerReservationsUrl()
{
  std::vector<TypeReservationUrl> LRes;
  if (FSansSupportHttpApi)
    return LRes;
  TypeReservationHttpSys R;
  for (uint32_t i = 0;; ++i) {
    uint32_t LCode = TConfigurationHttpSys::LireReservation(i, R);
    if (LCode == CHttpSysPlusDElements)
      return LRes;
    if (LCode != CHttpSysSucces)
      LeverInterrogation(LCode);
    LRes.emplace_back(R.PrefixeUrl, R.Sddl);
  }
}

void TAdminConfigHttp::TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AReservations)
{
  std::stable_sort(AReservations.begin(), AReservations.end(),
                   [](const TypeReservationUrl& A, const TypeReservationUrl& B) { return TComparateurReservationsUrl::Compare(A, B) < 0; });
}

bool TAdminConfigHttp::ChercherReservationParPrefixe(TypeReservationUrl& AReservation)
{
  TypeReservationHttpSys R;
  if (TConfigurationHttpSys::ChercherReservation(AReservation.PrefixeUrl, R) != CHttpSysSucces)
    return false;
  AReservation = TypeReservationUrl(R.PrefixeUrl, R.Sddl);
  return true;
}

bool TAdminConfigHttp::PrefixeUrlDejaReserve(std::string_view APrefixe)
{
  TypeReservationUrl LReservation;
  LReservation.PrefixeUrl = std::string(APrefixe);
  return ChercherReservationParPrefixe(LReservation);
}

void TAdminConfigHttp::CreerReservation(const TypeReservationUrl& AReservation)
{
  uint32_t LCode = TConfigurationHttpSys::AjouterReservation({AReservation.PrefixeUrl, AReservation.Sddl});
  if (LCode == CHttpSysDejaExistant) {
    std::string LPrefixe = AReservation.PrefixeUrl;
    if (LPrefixe.empty() || LPrefixe.back() != '/')
      LPrefixe += "/";
    if (PrefixeUrlDejaReserve(LPrefixe))
      throw Exception(AdminConfigHttp_RS_PrefixeDejaReserve_S, {LPrefixe});
    for (auto [LDe, LPar] : {std::pair{"http:", "https:"}, std::pair{"https:", "http:"}}) {
      std::string LAutre = LPrefixe;
      if (RemplacerPremier(LAutre, LDe, LPar) && LAutre != LPrefixe && PrefixeUrlDejaReserve(LAutre))
        throw Exception(AdminConfigHttp_RS_PrefixeEnConflit_SS, {LPrefixe, LAutre});
    }
  }
  if (LCode != CHttpSysSucces)
    throw Exception(AdminConfigHttp_RS_EchecReservation_SXS, {AReservation.PrefixeUrl, LCode, MessageErreurHttpSys(LCode)});
}

void TAdminConfigHttp::SupprimerReservation(const TypeReservationUrl& AReservation)
{
  uint32_t LCode = TConfigurationHttpSys::SupprimerReservation(AReservation.PrefixeUrl);
  if (LCode != CHttpSysSucces)
    throw Exception(AdminConfigHttp_RS_EchecSuppressionReservation_SXS, {AReservation.PrefixeUrl, LCode, MessageErreurHttpSys(LCode)});
}

std::vector<TypeLiaisonCertificat> TAdminConfigHttp::ListerLiaisonsCertificats()
{
  std::vector<TypeLiaisonCertificat> LRes;
  if (FSansSupportHttpApi)
    return LRes;
  std::vector<bool> LGenres;
  if (FSupporteSni)
    LGenres.push_back(true);
  LGenres.push_back(false);
  for (bool LSni : LGenres) {
    TypeLiaisonHttpSys L;
    for (uint32_t i = 0;; ++i) {
      uint32_t LCode = TConfigurationHttpSys::LireLiaison(LSni, i, L);
      if (LCode == CHttpSysPlusDElements)
        break;
      if (LCode != CHttpSysSucces)
        LeverInterrogation(LCode);
      LRes.push_back(DepuisHttpSys(L));
      LRes.back().MajChampsCalcules();
    }
  }
  return LRes;
}

void TAdminConfigHttp::CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison)
{
  uint32_t LCode = TConfigurationHttpSys::AjouterLiaison(VersHttpSys(ALiaison));
  if (LCode != CHttpSysSucces)
    throw Exception(AdminConfigHttp_RS_EchecCreationLiaison_SXS, {ALiaison.ObjetCertificat, LCode, MessageErreurHttpSys(LCode)});
}

void TAdminConfigHttp::SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison)
{
  uint32_t LCode = TConfigurationHttpSys::SupprimerLiaison(VersHttpSys(ALiaison));
  if (LCode != CHttpSysSucces)
    throw Exception(AdminConfigHttp_RS_EchecSuppressionLiaison_SXS, {ALiaison.ObjetCertificat, LCode, MessageErreurHttpSys(LCode)});
}

void TAdminConfigHttp::VerifierLiaisonsCertificatsAveclePort(uint16_t APortTcp)
{
  std::string LPort = std::to_string(APortTcp);
  bool LTrouvee = false;
  for (const TypeLiaisonCertificat& L : ListerLiaisonsCertificats()) {
    if (L.StrPortTcp != LPort)
      continue;
    LTrouvee = true;
    try {
      VerifierCertificatServeurTLS(L.Certificat());
    } catch (Exception& E) {
      E.Message = Format(AdminConfigHttp_RS_LiaisonInvalide_SSS, {L.StrHote, L.StrPortTcp, E.Message});
      throw;
    }
  }
  if (!LTrouvee)
    throw Exception(AdminConfigHttp_RS_AucuneLiaison_D, {static_cast<int>(APortTcp)});
}

std::string TAdminConfigHttp::SddlEnClair(std::string_view ASddl, bool AInclureSddl)
{
  std::string LRes;
  try {
    // A text that is no descriptor raises ESddlInvalide: no rights shown, as for an unknown mask.
    const TypeDescripteurSddl LDescripteur = LireSddl(ASddl).Valeur();
    if (!LDescripteur.DaclPresente)
      LRes = AdminConfigHttp_RS_AucunDroit;
    else if (LDescripteur.DaclNulle)
      LRes = AdminConfigHttp_RS_DroitsIllimites;
    else {
      struct TMotif
      {
        uint32_t Masque;
        const TChaineRessource* Autorise;
        const TChaineRessource* Refuse;
      };
      static const TMotif CMotifs[] = {
        {CDroitGeneriqueLecture, &AdminConfigHttp_RS_PeutLire_S, &AdminConfigHttp_RS_NePeutPasLire_S},
        {CDroitGeneriqueEcriture, &AdminConfigHttp_RS_PeutDeleguer_S, &AdminConfigHttp_RS_NePeutPasDeleguer_S},
        {CDroitGeneriqueExecution, &AdminConfigHttp_RS_PeutEcouter_S, &AdminConfigHttp_RS_NePeutPasEcouter_S},
        {CDroitGeneriqueTout, &AdminConfigHttp_RS_PeutTout_S, &AdminConfigHttp_RS_NePeutRien_S},
      };
      for (const TypeEntreeSddl& E : LDescripteur.Entrees) {
        if (E.Type != CTypeEntreeAutorisation && E.Type != CTypeEntreeRefus)
          throw Exception(AdminConfigHttp_RS_TypeInconnu);
        const TMotif* LMotif = nullptr;
        for (const TMotif& M : CMotifs)
          if (M.Masque == E.Masque)
            LMotif = &M;
        if (!LMotif)
          throw Exception(AdminConfigHttp_RS_MasqueInconnu);
        if (!LRes.empty())
          LRes += "\r\n";
        LRes += Format(E.Type == CTypeEntreeAutorisation ? *LMotif->Autorise : *LMotif->Refuse, {NomCompte(E.Sid)});
      }
    }
  } catch (const Exception&) {
    LRes.clear();
  }
  if (AInclureSddl)
    LRes += "\r\n\r\n" + Format(AdminConfigHttp_RS_Sddl_S, {ASddl});
  return LRes;
}

std::vector<std::string> TAdminConfigHttp::DroitsEnClair(const std::vector<TypeReservationUrl>& AReservations, bool AInclureSddl)
{
  std::vector<std::string> LRes;
  for (const TypeReservationUrl& R : AReservations)
    LRes.push_back(SddlEnClair(R.Sddl, AInclureSddl));
  return LRes;
}
