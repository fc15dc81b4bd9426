#include "CommunProduits/Communication/Interlocuteur.h"

#include <cstring>
#include <limits>

#include "CommunProduits/Communication/ImplServiceVerificationContraintesApplicatives.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/ContexteSerialisation.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "CommunProduits/Serialisation/GestionnaireReponsesServicesInvocables.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
void EcrireEntier(TBytes& AOctets, uint32_t AValeur)
{
  for (int i = 0; i < 4; ++i)
    AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

uint32_t LireEntier(const TBytes& AOctets, size_t APosition)
{
  uint32_t LValeur = 0;
  for (int i = 0; i < 4; ++i)
    LValeur |= uint32_t{AOctets[APosition + i]} << (8 * i);
  return LValeur;
}

void EcrireGuid(TBytes& AOctets, const TGUID& AGuid)
{
  const auto* LOctets = reinterpret_cast<const uint8_t*>(&AGuid);
  AOctets.insert(AOctets.end(), LOctets, LOctets + sizeof(TGUID));
}

TGUID LireGuid(const TBytes& AOctets)
{
  TGUID LGuid;
  std::memcpy(&LGuid, AOctets.data(), sizeof(TGUID));
  return LGuid;
}

TBytes ContenuCanal(const TGUID& AIdIntermediaire, const TBytes* AContenu)
{
  TBytes LOctets;
  EcrireGuid(LOctets, AIdIntermediaire);
  if (AContenu) {
    EcrireEntier(LOctets, static_cast<uint32_t>(AContenu->size()));
    LOctets.insert(LOctets.end(), AContenu->begin(), AContenu->end());
  }
  return LOctets;
}

[[noreturn]] void LeverFormatIncorrect(const TChaineRessource& AMessage)
{
  throw EExceptionSerialisable(AMessage.Texte());
}

// A route's intermediary that is an interlocutor of this process: reached by a direct call.
TInterlocuteur* InterlocuteurLie(const IPtr<IIntermediaire>& AIntermediaire)
{
  return dynamic_cast<TInterlocuteur*>(AIntermediaire.get());
}

bool DoitArreterCommunication(std::exception_ptr AException)
{
  try {
    std::rethrow_exception(AException);
  } catch (Exception& E) {
    void* LInterface = nullptr;
    return E.GetInterface(IArretCommunicationNecessaire::IID, &LInterface) && LInterface;
  } catch (...) {
  }
  return false;
}
}  // namespace

TypeBlocageInterlocuteur TypeBlocageInterlocuteur::Create(const TGUID& AIdSource, int32_t AMinutes, const std::string& ARaison)
{
  TypeBlocageInterlocuteur LBlocage;
  LBlocage.IdSource = AIdSource;
  LBlocage.TickcountMax = AMinutes == 0 ? std::numeric_limits<int64_t>::max() : TickMonotoneMs() + int64_t{AMinutes} * 60000;
  LBlocage.Raison = ARaison;
  return LBlocage;
}

TInterlocuteur::TInterlocuteur(uint32_t ARoles, const IPtr<IConnecteurInterlocuteur>& AConnecteur, const IPtr<IRefJsonObject>& AInfoProtection,
                               bool AIsolationParDeclarant, const TGUID* AIdIsolation,
                               TypeClasseFormatSerialisation AFormat, bool AEstImage, const TGUID* AIdInterlocuteurOrig,
                               const TGUID* AIdInterlocuteurDeclarant)
  : TObjetInterfacable(true), FRoles(ARoles), FConnecteur(AConnecteur), FEstImage(AEstImage),
    FIsolationParDeclarant(AIsolationParDeclarant),
    FFormat(AFormat ? AFormat : FormatSerialisation<TFSTout>())
{
  if (AIdIsolation)
    FIdIsolation = *AIdIsolation;
  FIdentifiant = TGUID::Nouveau();
  FIdOrigine = AIdInterlocuteurOrig ? *AIdInterlocuteurOrig : FIdentifiant;
  if (AIdInterlocuteurDeclarant)
    FIdDeclarant = *AIdInterlocuteurDeclarant;
  if (!FEstImage)
    FEtatProxies = EtatProxiesPrets;
  FReponses = IPtr<IGestionnaireReponsesServicesInvocables>(Creer<TGestionnaireReponsesServicesInvocables>());
  if (FEstImage) {
    FInfoProtection = AInfoProtection;
  } else {
    // The JSON library writes the pairs, so that any text given is escaped as JSON requires.
    auto* LDescripteur = new TJsonObject(AInfoProtection ? AInfoProtection->GetJsonObject() : TJsonObject::object());
    (*LDescripteur)["type"] = "endpoint";
    (*LDescripteur)["id"] = FIdentifiant.Texte();
    (*LDescripteur)["roles"] = FRoles;
    FInfoProtection = CreerRefJsonObject(LDescripteur, true);
  }
  SetActif(true);
}

TInterlocuteur::~TInterlocuteur() = default;

void TInterlocuteur::BeforeDestruction()
{
  // Nothing may still wait on a destroyed interlocutor.
  Fermer();
  TObjetInterfacable::BeforeDestruction();
}

void TInterlocuteur::Fermer()
{
  SetActif(false);
  FConnecteur = nullptr;
  FGestionDonneesAnnexes = nullptr;
}

IPtr<IFabriqueInvocateursInterlocuteurs> TInterlocuteur::GetFabriqueInvocateurs()
{
  return FConnecteur ? FConnecteur->GetFabriqueInvocateurs() : nullptr;
}

std::vector<TGUID> TInterlocuteur::GetIdentifiantsConnectes()
{
  std::vector<TGUID> LIds;
  for (const auto& [LId, LRoute] : FRoutage)
    if (LId != FIdentifiant)
      LIds.push_back(LId);
  return LIds;
}

std::vector<IPtr<TInterlocuteur>> TInterlocuteur::GetInterlocuteursConnectes()
{
  std::vector<IPtr<TInterlocuteur>> LConnectes;
  for (const auto& [LId, LRoute] : FRoutage)
    if (LId != FIdentifiant && LRoute.Cible && LRoute.Cible != this)
      LConnectes.emplace_back(LRoute.Cible);
  return LConnectes;
}

void TInterlocuteur::SetContexteSerialisationParent(const IPtr<IContexteSerialisation>& AContexte)
{
  FContexteParent = AContexte;
  if (FContexte)
    FContexte->SetInterfaceNommee("Interlocuteur", nullptr);
  FContexte = nullptr;
}

IPtr<IContexteSerialisation> TInterlocuteur::GetContexteSerialisation()
{
  if (!FContexte) {
    FContexte = IPtr<IContexteSerialisation>(Creer<TContexteSerialisation>(FContexteParent));
    FContexte->SetInterfaceNommee("Interlocuteur", IPtr<IInterface>(static_cast<IInterlocuteur*>(this)));
  }
  return FContexte;
}

void TInterlocuteur::SetActif(bool AActif)
{
  if (AActif == GetActif())
    return;
  if (AActif) {
    TypeInfoRoutageInterlocuteur LPropre;
    LPropre.Cible = this;
    LPropre.IdIsolation = FIdIsolation;
    FRoutage[FIdentifiant] = LPropre;
    if (!FEstImage) {
      Creer<TServiceGestionProxies>(&FListeProxies, IPtr<IAvecGestionDonneesAnnexes>(static_cast<IAvecGestionDonneesAnnexes*>(this)), FFormat);
      Creer<TServiceVerificationContraintesApplicatives>(&FListeProxies, IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(this)));
    }
    return;
  }
  FGestionnaireCS.ViderListeProxies();
  FListeProxies.Vider();
  if (FEstImage)
    FEtatProxies = EtatProxiesNonInitialises;
  // The context names this interlocutor: dropping it breaks that cycle.
  SetContexteSerialisationParent(FContexteParent);
  // Routes hold the linked interlocutors and channels: all of them go with the table.
  std::map<TGUID, TypeInfoRoutageInterlocuteur> LRoutes;
  LRoutes.swap(FRoutage);
  LRoutes.clear();
  if (!FReponses->EstVide())
    FReponses->Abandonner(0, true, I_Interlocuteur_RS_CanalFerme.Texte());
  SetConnecteurActif(false);
}

void TInterlocuteur::SetConnecteurActif(bool AActif)
{
  if (FConnecteur)
    FConnecteur->SetActif(AActif);
  if (AActif)
    SetActif(true);
}

bool TInterlocuteur::TryGetRoute(const TGUID& AId, TypeInfoRoutageInterlocuteur& ARoute) const
{
  auto LTrouve = FRoutage.find(AId);
  if (LTrouve == FRoutage.end())
    return false;
  ARoute = LTrouve->second;
  return true;
}

void TInterlocuteur::AjouterRoute(const TGUID& AId, const TypeInfoRoutageInterlocuteur& ARoute)
{
  VerifierActif();
  FRoutage[AId] = ARoute;
}

void TInterlocuteur::RetirerRoute(const TGUID& AId)
{
  // The own route goes only with the deactivation.
  if (AId == FIdentifiant)
    return;
  FRoutage.erase(AId);
  PurgerBlocages();
}

void TInterlocuteur::VerifierActif() const
{
  if (!GetActif())
    throw Exception(I_Interlocuteur_RS_CanalFerme.Texte());
}

void TInterlocuteur::LeverRoutageImpossible(const TChaineRessource& APatron, const TGUID& AId, bool ASilencieux) const
{
  std::string LMessage = Format(APatron.Texte(), {AId.Texte()});
  if (ASilencieux)
    throw ERoutageImpossibleSilencieux(LMessage);
  throw ERoutageImpossible(LMessage);
}

void TInterlocuteur::AjouterBlocage(const TGUID& AIdSource, int32_t AMinutes, const std::string& ARaison)
{
  FBlocages.push_back(TypeBlocageInterlocuteur::Create(AIdSource, AMinutes, ARaison));
}

void TInterlocuteur::AppliquerBlocages(const TGUID& AIdSource)
{
  int64_t LMaintenant = TickMonotoneMs();
  for (size_t i = FBlocages.size(); i-- > 0;) {
    if (FBlocages[i].TickcountMax < LMaintenant)
      FBlocages.erase(FBlocages.begin() + static_cast<std::ptrdiff_t>(i));
    else if (FBlocages[i].IdSource == AIdSource)
      throw Exception(FBlocages[i].Raison);
  }
}

void TInterlocuteur::PurgerBlocages()
{
  int64_t LMaintenant = TickMonotoneMs();
  std::erase_if(FBlocages, [&](const TypeBlocageInterlocuteur& B) { return B.TickcountMax < LMaintenant || FRoutage.count(B.IdSource) == 0; });
}

bool TInterlocuteur::AutoriserEnvoiNotification(const TGUID& AIdCible, int32_t AAutorisations)
{
  if ((AAutorisations & AutorisationCibleNotificationUnique) && FIdCibleNotificationExclusive != TGUID{})
    return AIdCible == FIdCibleNotificationExclusive;
  bool LAutoriser = true;
  GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurEnvoiNotification(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(this)),
                                                                                     AIdCible, AAutorisations, LAutoriser);
  return LAutoriser;
}

void TInterlocuteur::VerifierContraintesApplicatives()
{
  Exception* LRefus = nullptr;
  GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurVerificationContraintesApplicatives(FIdAppelantEnCours, LRefus);
  if (!LRefus)
    return;
  TObjetPossede<Exception> LPossede(LRefus);
  if (auto* LSerialisable = dynamic_cast<EExceptionSerialisable*>(LRefus))
    LSerialisable->Lever();
  throw Exception(LRefus->Message);
}

TBytes TInterlocuteur::SerialiserException(std::exception_ptr AException)
{
  TBytes LReponse = EmpaqueterReponseException(AException, FContexteParent);
  return TBytes(LReponse.begin() + TailleEnTeteReponse, LReponse.end());
}

std::exception_ptr TInterlocuteur::DeserialiserException(const TBytes& AContenu)
{
  try {
    TBytes LReponse{1};
    EcrireEntier(LReponse, static_cast<uint32_t>(AContenu.size()));
    LReponse.insert(LReponse.end(), AContenu.begin(), AContenu.end());
    return LireReponse(LReponse, FContexteParent).Exception;
  } catch (const std::exception& E) {
    return std::make_exception_ptr(Exception(Format(Interlocuteur_RS_ExceptionNonTransmise_S.Texte(), {std::string(E.what())})));
  }
}

void TInterlocuteur::InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations,
                                        const std::string& AMessage)
{
  RouterReponse(AIdSource, AIdCible, ANumeroAppel, AAutorisations | AutorisationRenvoiReponse, 1,
                SerialiserException(std::make_exception_ptr(EInterruptionAttenteReponse(AMessage))));
}

TBytes TInterlocuteur::GetDonneesAnnexes(int32_t AAutorisations)
{
  if (!FGestionDonneesAnnexes) {
    FReponses->OublierNumerosRecents();
    return {};
  }
  try {
    TBytesStream LFlux;
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    FGestionDonneesAnnexes->EcrireDonneesAnnexes(LFormateur.CommeFormatter(), AAutorisations);
    FReponses->OublierNumerosRecents();
    return LFlux.Bytes();
  } catch (const std::exception& E) {
    FReponses->AbandonnerNumerosRecents(E.what());
    throw;
  }
}

void TInterlocuteur::InitialiserProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaireCS)
{
  if (FEtatProxies != EtatProxiesNonInitialises || !GetActif())
    return;
  FEtatProxies = EtatProxiesEnCours;
  try {
    IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique = GetFabriqueInvocateurs();
    if (!LFabrique)
      LeverErreurInterne("interlocuteur sans fabrique d'invocateurs");
    IPtr<IInvocateurService> LInvocateur = LFabrique->CreerInvocateur(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(this)), FIdOrigine, 0, 0);
    FGestionDonneesAnnexes = nullptr;
    RecupererProxiesDistants(FListeProxies, LInvocateur, FFormat, FGestionDonneesAnnexes);
    if (FEtatProxies == EtatProxiesNonInitialises) {
      // Deactivated during the load.
      FGestionnaireCS.ViderListeProxies();
      FListeProxies.Vider();
      return;
    }
    FEtatProxies = EtatProxiesPrets;
    if (AGestionnaireCS)
      AGestionnaireCS->AbonnerProxies(FGestionnaireCS, apiProxyDelencheInvocateur);
    while (!FNotificationsEnAttente.empty()) {
      TypeNotificationCSEnAttente LNotification = std::move(FNotificationsEnAttente.front());
      FNotificationsEnAttente.erase(FNotificationsEnAttente.begin());
      FGestionnaireCS.InvoquerService(LNotification.GuidService, LNotification.IndiceMethode, LNotification.Parametres,
                                      LNotification.DonneesAnnexes, FGestionDonneesAnnexes, FContexteParent, LNotification.Autorisations);
    }
  } catch (...) {
    FEtatProxies = EtatProxiesNonInitialises;
    FGestionnaireCS.ViderListeProxies();
    FListeProxies.Vider();
    throw;
  }
}

void TInterlocuteur::LibererProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaireCS)
{
  if (!FEstImage)
    return;
  if (AGestionnaireCS)
    AGestionnaireCS->DesabonnerProxies(FGestionnaireCS);
  FEtatProxies = EtatProxiesNonInitialises;
  FListeProxies.Vider();
  FGestionnaireCS.ViderListeProxies();
}

void TInterlocuteur::TransmettreMessage(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                                        int32_t AAutorisations, const TBytes& AContenu)
{
  if (AAutorisations & (AutorisationDeclarationConnectes | AutorisationDeclarationDeconnectes | AutorisationSonde))
    // Declarations of connected interlocutors are not handled by this end point yet.
    LeverFormatIncorrect(FormatAppelService_RS_FormatRequeteIncorrecte);
  if (AAutorisations & AutorisationAppelRecu) {
    TAppelServiceRecu LAppel = LireAppel(AContenu);
    int32_t LDrapeaux = (AAutorisations & ~AutorisationAppelRecu) | AutorisationRoutageSilencieux;
    try {
      RouterRequete(AIdSource, AIdCible, ANumeroAppel, LDrapeaux, LAppel.GuidService, LAppel.IndiceMethode, LAppel.Parametres,
                    LAppel.DonneesAnnexes);
    } catch (const ERoutageImpossible&) {
      // Sent straight back, since the source may be the very identifier that has no route.
      if (ASource)
        ASource->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), AIdCible, AIdSource, ANumeroAppel,
                                    (AAutorisations & ~AutorisationAppelRecu) | AutorisationReponse,
                                    EmpaqueterReponseException(std::current_exception(), FContexteParent));
    }
    return;
  }
  if (AAutorisations & AutorisationReponse) {
    if (AContenu.size() < TailleEnTeteReponse || TailleEnTeteReponse + uint64_t{LireEntier(AContenu, 1)} != AContenu.size())
      LeverFormatIncorrect(FormatAppelService_RS_FormatReponseIncorrecte);
    RouterReponse(AIdSource, AIdCible, ANumeroAppel, AAutorisations & ~AutorisationReponse, AContenu[0],
                  TBytes(AContenu.begin() + TailleEnTeteReponse, AContenu.end()));
    return;
  }
  if (AAutorisations & AutorisationDonneesCanal) {
    if (AContenu.size() < 20 || 20 + uint64_t{LireEntier(AContenu, 16)} != AContenu.size())
      LeverFormatIncorrect(FormatAppelService_RS_FormatReponseIncorrecte);
    RouterDonneesCanal(AIdSource, AIdCible, LireGuid(AContenu), TBytes(AContenu.begin() + 20, AContenu.end()));
    return;
  }
  if ((AAutorisations & AutorisationSignalCanal) == 0)
    LeverFormatIncorrect(FormatAppelService_RS_FormatRequeteIncorrecte);
  if (AContenu.size() != sizeof(TGUID))
    LeverFormatIncorrect(FormatAppelService_RS_FormatReponseIncorrecte);
  RouterSignalCanal(AIdSource, AIdCible, LireGuid(AContenu));
}

void TInterlocuteur::RouterRequete(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations,
                                   const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes)
{
  VerifierActif();
  // Kept alive whatever the call does to the last outside reference.
  IPtr<IInterlocuteur> LGarde(static_cast<IInterlocuteur*>(this));
  bool LReponseAttendue = ANumeroAppel != 0 && (AAutorisations & AutorisationSansReponse) == 0;
  bool LSilencieux = (AAutorisations & AutorisationRoutageSilencieux) != 0;
  if (LReponseAttendue && FRoutage.count(AIdSource) == 0)
    LeverRoutageImpossible(Interlocuteur_RS_RoutageImpossibleDepuis_S, AIdSource, LSilencieux);
  bool LAvecReponse = false;
  uint8_t LGenre = 0;
  TBytes LReponse;
  try {
    auto LTrouve = FRoutage.find(AIdCible);
    if (LTrouve == FRoutage.end())
      LeverRoutageImpossible(Interlocuteur_RS_RoutageImpossibleVers_S, AIdCible, LSilencieux);
    IPtr<IIntermediaire> LIntermediaire = LTrouve->second.Intermediaire;
    if (LIntermediaire) {
      if (TInterlocuteur* LLie = InterlocuteurLie(LIntermediaire))
        LLie->RouterRequete(AIdSource, AIdCible, ANumeroAppel, AAutorisations, AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes);
      else
        LIntermediaire->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), AIdSource, AIdCible, ANumeroAppel,
                                           AAutorisations | AutorisationAppelRecu,
                                           EmpaqueterAppel(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes));
    } else if (AIdCible != FIdentifiant) {
      LeverRoutageImpossible(Interlocuteur_RS_RoutageImpossibleVers_S, AIdCible, false);
    } else {
      ExecuterRequete(AIdSource, ANumeroAppel, AAutorisations, AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, LReponseAttendue,
                      LGenre, LReponse);
      LAvecReponse = LReponseAttendue && (AAutorisations & (AutorisationNotificationCS | AutorisationInvocationCallback)) == 0;
    }
  } catch (const Exception&) {
    std::exception_ptr LException = std::current_exception();
    if (DoitArreterCommunication(LException))
      throw;
    if (LReponseAttendue) {
      LAvecReponse = true;
      LGenre = 1;
      LReponse = SerialiserException(LException);
    }
  } catch (const std::exception&) {
    // The run-time library's own errors travel as any other.
    if (LReponseAttendue) {
      LAvecReponse = true;
      LGenre = 1;
      LReponse = SerialiserException(std::current_exception());
    }
  }
  if (LAvecReponse)
    RouterReponse(AIdCible, AIdSource, ANumeroAppel, AAutorisations, LGenre, LReponse);
}

void TInterlocuteur::ExecuterRequete(const TGUID& AIdSource, int32_t ANumeroAppel, int32_t AAutorisations, const TGUID& AGuidService,
                                     int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes, bool,
                                     uint8_t& AGenre, TBytes& AReponse)
{
  AppliquerBlocages(AIdSource);
  struct TFenetre
  {
    TInterlocuteur& I;
    TGUID Id;
    int32_t Numero;
    ~TFenetre()
    {
      I.FIdAppelantEnCours = Id;
      I.FNumeroAppelEnCours = Numero;
    }
  } LFenetre{*this, FIdAppelantEnCours, FNumeroAppelEnCours};
  FIdAppelantEnCours = AIdSource;
  FNumeroAppelEnCours = ANumeroAppel;
  if (AAutorisations & AutorisationNotificationCS) {
    if (FEtatProxies == EtatProxiesPrets)
      FGestionnaireCS.InvoquerService(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, FGestionDonneesAnnexes, FContexteParent,
                                      AAutorisations);
    else
      FNotificationsEnAttente.push_back({AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, AAutorisations});
  } else if ((AAutorisations & AutorisationInvocationCallback) == 0) {
    AReponse = FListeProxies.InvoquerService(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, FGestionDonneesAnnexes,
                                             GetContexteSerialisation(), AAutorisations);
    AGenre = 0;
  } else if (AIndiceMethode == -1) {
    FReponses->Abandonner(ANumeroAppel, false, std::string());
  } else {
    FReponses->SurReponse(ANumeroAppel, AIndiceMethode, GetContexteSerialisation(), AParametres, AAutorisations);
  }
}

void TInterlocuteur::RouterReponse(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations, uint8_t AGenre,
                                   const TBytes& AContenu)
{
  VerifierActif();
  IPtr<IInterlocuteur> LGarde(static_cast<IInterlocuteur*>(this));
  try {
    auto LTrouve = FRoutage.find(AIdCible);
    if (LTrouve == FRoutage.end())
      return;  // undeliverable: lost, as over a closed channel
    IPtr<IIntermediaire> LIntermediaire = LTrouve->second.Intermediaire;
    if (LIntermediaire) {
      if (TInterlocuteur* LLie = InterlocuteurLie(LIntermediaire)) {
        LLie->RouterReponse(AIdSource, AIdCible, ANumeroAppel, AAutorisations, AGenre, AContenu);
      } else {
        TBytes LOctets{AGenre};
        EcrireEntier(LOctets, static_cast<uint32_t>(AContenu.size()));
        LOctets.insert(LOctets.end(), AContenu.begin(), AContenu.end());
        LIntermediaire->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), AIdSource, AIdCible, ANumeroAppel,
                                           AAutorisations | AutorisationReponse, LOctets);
      }
      return;
    }
    if (AIdCible != FIdentifiant)
      return;
    if (AAutorisations & AutorisationRenvoiReponse) {
      RouterReponse(AIdCible, AIdSource, ANumeroAppel, AAutorisations & ~AutorisationRenvoiReponse, AGenre, AContenu);
      return;
    }
    if (AGenre != 0)
      FReponses->SurException(ANumeroAppel, DeserialiserException(AContenu));
    else
      FReponses->SurReponse(ANumeroAppel, -1, GetContexteSerialisation(), AContenu, AAutorisations);
  } catch (...) {
    // An answer that cannot be delivered is lost; the wait ends by its own means.
  }
}

void TInterlocuteur::RouterDonneesCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdIntermediaire, const TBytes& AContenu)
{
  RouterCanal(AIdSource, AIdCible, AIdIntermediaire, &AContenu);
}

void TInterlocuteur::RouterSignalCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdIntermediaire)
{
  RouterCanal(AIdSource, AIdCible, AIdIntermediaire, nullptr);
}

void TInterlocuteur::RouterCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdIntermediaire, const TBytes* AContenu)
{
  VerifierActif();
  IPtr<IInterlocuteur> LGarde(static_cast<IInterlocuteur*>(this));
  try {
    auto LTrouve = FRoutage.find(AIdCible);
    if (LTrouve == FRoutage.end() || !LTrouve->second.Intermediaire)
      return;
    IPtr<IIntermediaire> LIntermediaire = LTrouve->second.Intermediaire;
    if (TInterlocuteur* LLie = InterlocuteurLie(LIntermediaire))
      LLie->RouterCanal(AIdSource, AIdCible, AIdIntermediaire, AContenu);
    else if (AIdIntermediaire != FIdentifiant)
      LIntermediaire->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), AIdSource, AIdCible, 0,
                                         AContenu ? AutorisationDonneesCanal : AutorisationSignalCanal, ContenuCanal(AIdIntermediaire, AContenu));
    else if (AContenu)
      Comme<IIntermediaireCommunication>(LIntermediaire)->RecevoirDonneesCanal(*AContenu);
    else
      Comme<IIntermediaireCommunication>(LIntermediaire)->RecevoirSignalCanal();
  } catch (...) {
    // Undeliverable channel messages are dropped.
  }
}

void RelierInterlocuteurs(TInterlocuteur* A, TInterlocuteur* B)
{
  TypeInfoRoutageInterlocuteur LVersB;
  LVersB.Cible = B;
  LVersB.Intermediaire = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(B));
  A->AjouterRoute(B->GetIdentifiant(), LVersB);
  TypeInfoRoutageInterlocuteur LVersA;
  LVersA.Cible = A;
  LVersA.Intermediaire = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(A));
  B->AjouterRoute(A->GetIdentifiant(), LVersA);
}
