#include "AdminServeur/Serveurs/SessionUtilisateur.h"

#include <algorithm>
#include <unordered_set>

#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

IPtr<ITraceurSessionsUtilisateurs> TraceurSessions() { return TServiceInscrit<ITraceurSessionsUtilisateurs>::Courant(); }

std::vector<IPtr<IInterface>> TDictExtensionsParcourable::Values() const
{
  std::vector<IPtr<IInterface>> LValeurs;
  std::unordered_set<IInterface*> LVus;
  for (const auto& [LGuid, LExtension] : Extensions())
    if (LVus.insert(LExtension.get()).second)
      LValeurs.push_back(LExtension);
  return LValeurs;
}

TSessionUtilisateur::TSessionUtilisateur(TypeGenreSession AGenre, const TGUID& AIdSession, const TGUID& AJetonReconnexion,
                                         std::vector<IPtr<IInterface>> AObjetsAssocies, const TGUID& AJeton, TQui* AQui,
                                         const TypeIdentificationUtilisateurSession& AIdentification,
                                         std::vector<IPtr<IRemplisseurSessionUtilisateur>> ARemplisseurs, int32_t AValeurAssociee,
                                         TypeDrapeauxSession ADrapeaux)
    : FGenre(AGenre),
      FIdSession(AIdSession),
      FObjetsAssocies(std::move(AObjetsAssocies)),
      FJeton(AJeton),
      FValeurAssociee(AValeurAssociee),
      FJetonReconnexion(AJetonReconnexion.EstNul() ? TGUID::Nouveau() : AJetonReconnexion),
      FQui(AQui),
      FDrapeaux(ADrapeaux),
      FIdentification(AIdentification),
      FRemplisseurs(std::move(ARemplisseurs))
{
  FDerniereActivite = MaintenantUtcMs();
}

void TSessionUtilisateur::AfterConstruction()
{
  // Fillers and the tracer hold the session while they work; until the object is marked as built
  // their releases cannot free it.
  if (auto LTraceur = TraceurSessions())
    LTraceur->TracerCreationSession(Moi());
  AppliquerRemplisseurs(FRemplisseurs);
  TObjetInterfacable::AfterConstruction();
}

TSessionUtilisateur::~TSessionUtilisateur()
{
  if (auto LTraceur = TraceurSessions())
    LTraceur->TracerSuppression(FIdSession);
  FExtensionsPermanentes.Vider();
  FExtensionsTemporaires.Vider();
  if (FQui)
    FQui->Liberer();
}

IPtr<ISessionUtilisateur> TSessionUtilisateur::Moi() { return IPtr<ISessionUtilisateur>(this); }

void TSessionUtilisateur::VerifierUtilisable()
{
  if (FEtat != EtatFermee)
    return;
  if (auto LTraceur = TraceurSessions())
    LTraceur->TracerSessionInvalide(FIdSession);
  throw Exception(SessionUtilisateur_RS_SessionInvalide.Texte());
}

void TSessionUtilisateur::AppliquerRemplisseurs(const std::vector<IPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs)
{
  IPtr<ISessionUtilisateur> LMoi = Moi();
  FRemplisseursEnAttente.clear();
  for (const auto& LRemplisseur : ARemplisseurs) {
    if (!LRemplisseur->EstConcerne(LMoi))
      continue;
    if (LRemplisseur->PeutRemplir(LMoi))
      LRemplisseur->Remplir(LMoi);
    else
      FRemplisseursEnAttente.push_back(LRemplisseur);
  }
  if (auto LTraceur = TraceurSessions())
    LTraceur->TracerRemplissage(LMoi, FQui, static_cast<int32_t>(FRemplisseursEnAttente.size()));
}

void TSessionUtilisateur::AppliquerRemplisseursEnAttente()
{
  IPtr<ISessionUtilisateur> LMoi = Moi();
  if (!FRemplisseursEnAttente.empty()) {
    std::vector<IPtr<IRemplisseurSessionUtilisateur>> LRestants;
    for (const auto& LRemplisseur : FRemplisseursEnAttente) {
      if (LRemplisseur->PeutRemplir(LMoi))
        LRemplisseur->Remplir(LMoi);
      else
        LRestants.push_back(LRemplisseur);
    }
    FRemplisseursEnAttente = std::move(LRestants);
    if (auto LTraceur = TraceurSessions())
      LTraceur->TracerSuiteRemplissage(LMoi, FQui, static_cast<int32_t>(FRemplisseursEnAttente.size()));
  }
  // A copy: a subscriber may add rights while it is told.
  std::vector<IPtr<IDroitAbonneChargementBase>> LAbonnes = FAbonnesChargementBase;
  for (const auto& LAbonne : LAbonnes)
    LAbonne->SurChargementBase();
}

void TSessionUtilisateur::PrevenirFermeture()
{
  IPtr<ISessionUtilisateur> LMoi = Moi();
  if (FQui)
    FQui->NotifierChangementSession();
  for (TDictExtensionsParcourable* LDict : {&FExtensionsPermanentes, &FExtensionsTemporaires})
    for (const auto& LExtension : LDict->Values()) {
      IPtr<IAbonneFermetureSession> LAbonne;
      if (Supports(LExtension, LAbonne))
        LAbonne->SurFermetureSession();
    }
}

void TSessionUtilisateur::Fermer()
{
  PrevenirFermeture();
  FEtat = EtatFermee;
  FTickFermeture = TickHorloge();
  if (auto LTraceur = TraceurSessions())
    LTraceur->TracerSessionInvalidee(FIdSession);
}

void TSessionUtilisateur::Revalider(const TGUID& AJetonReconnexion, const TGUID& AJeton,
                                    const TypeIdentificationUtilisateurSession& AIdentification)
{
  IPtr<ISessionUtilisateur> LMoi = Moi();
  bool LJetonChange = AJetonReconnexion != FJetonReconnexion;
  FJeton = AJeton;
  FEtat = EtatValide;
  FIdentification = AIdentification;
  FJetonReconnexion = AJetonReconnexion;
  FTickFermeture = 0;
  if (FQui)
    FQui->NotifierChangementSession();
  FExtensionsPermanentes.Vider();
  FExtensionsTemporaires.Vider();
  if (auto LTraceur = TraceurSessions())
    LTraceur->TracerRevalidation(LMoi, LJetonChange);
  AppliquerRemplisseurs(FRemplisseurs);
}

TypeGenreSession TSessionUtilisateur::GetGenreSession()
{
  VerifierUtilisable();
  return FGenre;
}

TGUID TSessionUtilisateur::GetJeton()
{
  VerifierUtilisable();
  return FJeton;
}

void TSessionUtilisateur::SetJeton(const TGUID& AJeton)
{
  VerifierUtilisable();
  FJeton = AJeton;
}

TDateTime TSessionUtilisateur::GetDateDerniereActivite()
{
  VerifierUtilisable();
  return UtcMsEnDateTime(FDerniereActivite, false);
}

int32_t TSessionUtilisateur::GetValeurAssociee()
{
  VerifierUtilisable();
  return FValeurAssociee;
}

TQui* TSessionUtilisateur::GetQui()
{
  VerifierUtilisable();
  return FQui;
}

void TSessionUtilisateur::AjouterDrapeau(uint8_t ANumero)
{
  if (ANumero <= 7)
    FDrapeaux = static_cast<TypeDrapeauxSession>(FDrapeaux | (1u << ANumero));
}

void TSessionUtilisateur::AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension)
{
  VerifierUtilisable();
  FExtensionsPermanentes.AjouterExtension(AGuid, AExtension);
  IPtr<IDroitAbonneChargementBase> LAbonne;
  if (Supports(AExtension, LAbonne))
    FAbonnesChargementBase.push_back(LAbonne);
}

void TSessionUtilisateur::AjouterExtensionTemporaire(const TGUID& AGuid, const IPtr<IInterface>& AExtension)
{
  VerifierUtilisable();
  FExtensionsTemporaires.AjouterExtension(AGuid, AExtension);
}

void TSessionUtilisateur::RetirerExtensionTemporaire(const TGUID& AGuid)
{
  VerifierUtilisable();
  FExtensionsTemporaires.SupprimerExtension(AGuid);
}

TDictExtensionsParcourable& TSessionUtilisateur::GetExtensionsPermanentes()
{
  VerifierUtilisable();
  return FExtensionsPermanentes;
}

TDictExtensionsParcourable& TSessionUtilisateur::GetExtensionsTemporaires()
{
  VerifierUtilisable();
  return FExtensionsTemporaires;
}

void TSessionUtilisateur::ViderExtensionsTemporaires()
{
  if (!FExtensionsTemporaires.EstVide())
    FExtensionsTemporaires.Vider();
}

bool TSessionUtilisateur::GetInformationsSession(TGUID& AGuid, IPtr<IInterface>& AInformations)
{
  static constexpr TGUID LGuids[] = {IID_IInformationsSessionApplicative, IID_IInformationsSessionClientExecutable,
                                     IID_IInformationsSessionClientHttp, IID_IInformationsSessionApi};
  AInformations = nullptr;
  if (FGenre > gsApiRest) {
    AGuid = TGUID{};
    return false;
  }
  AGuid = LGuids[FGenre];
  AInformations = FExtensionsPermanentes.GetNonType(AGuid, false);
  return bool(AInformations);
}

TypeIdentificationUtilisateurSession TSessionUtilisateur::GetIdentification()
{
  VerifierUtilisable();
  return FIdentification;
}

std::vector<IPtr<IInterface>> TSessionUtilisateur::GetObjetsAssocies()
{
  VerifierUtilisable();
  return FObjetsAssocies;
}

IPtr<ISessionUtilisateur> TSessionUtilisateur::DepilerSession()
{
  if (FPileSessions.empty())
    return nullptr;
  IPtr<ISessionUtilisateur> LSession = std::move(FPileSessions.back());
  FPileSessions.pop_back();
  return LSession;
}

int64_t TSessionUtilisateur::MarquerActivite()
{
  VerifierUtilisable();
  FDerniereActivite = MaintenantUtcMs();
  return FDerniereActivite;
}

bool TSessionUtilisateur::ConnaitExtension(const TGUID& AGuid)
{
  VerifierUtilisable();
  return FExtensionsTemporaires.Connait(AGuid) || FExtensionsPermanentes.Connait(AGuid);
}

bool TSessionUtilisateur::TryGetExtension(const TGUID& AGuid, IPtr<IInterface>& AExtension)
{
  VerifierUtilisable();
  return FExtensionsTemporaires.TryGetNonType(AGuid, AExtension) || FExtensionsPermanentes.TryGetNonType(AGuid, AExtension);
}
