#include "CommunProduits/Communication/Interlocuteur.h"

#include <algorithm>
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

[[noreturn]] void LeverFormatIncorrect(const TChaineRessource& AMessage) { throw EExceptionSerialisable(AMessage.Texte()); }

// A route's intermediary that is an interlocutor of this process: reached by a direct call.
TInterlocuteur* InterlocuteurLie(const IPtr<IIntermediaire>& AIntermediaire) { return dynamic_cast<TInterlocuteur*>(AIntermediaire.get()); }

bool DoitArreterCommunication(std::exception_ptr AException)
{
  try {
    std::rethrow_exception(AException);
  } catch (Exception& E) {
    void* LInterface = nullptr;
    return E.GetInterface(IArretCommunicationNecessaire::IID, &LInterface) && LInterface;
  } catch (...) {}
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

TInterlocuteur::TInterlocuteur(uint32_t ARoles, const IPtr<IConnecteurInterlocuteur>& AConnecteur,
                               const IPtr<IRefJsonObject>& AInfoProtection, bool AIsolationParDeclarant, const TGUID* AIdIsolation,
                               TypeClasseFormatSerialisation AFormat, bool AEstImage, const TGUID* AIdInterlocuteurOrig,
                               const TGUID* AIdInterlocuteurDeclarant)
    : TObjetInterfacable(true),
      FRoles(ARoles),
      FConnecteur(AConnecteur),
      FEstImage(AEstImage),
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
  // The base first: closing takes and drops references to this object, which must no longer
  // free it.
  TObjetInterfacable::BeforeDestruction();
  // Nothing may still wait on a destroyed interlocutor.
  Fermer();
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
    RecalculerEnsembles();
    if (!FEstImage) {
      Creer<TServiceGestionProxies>(&FListeProxies, IPtr<IAvecGestionDonneesAnnexes>(static_cast<IAvecGestionDonneesAnnexes*>(this)),
                                    FFormat, &FGestionnaireCS);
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
  IPtr<IInterface> LGarde(static_cast<IInterlocuteur*>(this));
  // The linked interlocutors forget what they reached through this one; channels are told
  // nothing, they close with it.
  RetirerInterlocuteursConnectes(GetInfosInterlocuteursConnectes(nullptr, false), nullptr);
  FConnectes.clear();
  FConnectesPrecedents.clear();
  FIdentifiantsImages.clear();
  FIdentifiantsImagesPrecedents.clear();
  // Routes hold the linked interlocutors, images and channels: all of them go with the table.
  std::map<TGUID, TypeInfoRoutageInterlocuteur> LRoutes;
  LRoutes.swap(FRoutage);
  LRoutes.clear();
  if (!FReponses->EstVide())
    FReponses->Abandonner(0, true, I_Interlocuteur_RS_CanalFerme.Texte());
  // A client's image stands for its one server: switching the borrowed connector off is how the
  // client learns the connection is lost. The image of one peer of a server end point must leave
  // the others served, and so must the image of a peer that the far end only relays (another
  // console of the same server, declared by it): that peer going says nothing of the channel.
  const bool LRelaye = FEstImage && !FIdDeclarant.EstNul() && FIdOrigine != FIdDeclarant;
  if (!(FEstImage && ((FConnecteur && FConnecteur->ServitPlusieursPairs()) || LRelaye)))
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
  PoserRoute(AId, ARoute);
  RecalculerEnsembles();
}

void TInterlocuteur::PoserRoute(const TGUID& AId, const TypeInfoRoutageInterlocuteur& ARoute)
{
  VerifierActif();
  TypeInfoRoutageInterlocuteur& LRoute = FRoutage[AId] = ARoute;
  LRoute.GardeCible = nullptr;
  if (LRoute.Cible && LRoute.Cible != this)
    LRoute.GardeCible = IPtr<IInterface>(static_cast<IInterlocuteur*>(LRoute.Cible));
}

void TInterlocuteur::RetirerRoute(const TGUID& AId)
{
  // The own route goes only with the deactivation.
  if (AId == FIdentifiant)
    return;
  FRoutage.erase(AId);
  PurgerBlocages();
  RecalculerEnsembles();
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
  std::erase_if(FBlocages,
                [&](const TypeBlocageInterlocuteur& B) { return B.TickcountMax < LMaintenant || FRoutage.count(B.IdSource) == 0; });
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
    IPtr<IInvocateurService> LInvocateur =
      LFabrique->CreerInvocateur(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(this)), FIdOrigine, 0, 0);
    FGestionDonneesAnnexes = nullptr;
    RecupererProxiesDistants(FListeProxies, LInvocateur, FFormat, FGestionDonneesAnnexes, &FGestionnaireCS);
    // The peer may refuse this side (an incompatible application or version): the refusal
    // fails the loading.
    IPtr<IServiceVerificationContraintesApplicatives> LVerification;
    if (TryGetServiceVerificationContraintesApplicatives(FListeProxies, LVerification))
      LVerification->VerifierContraintesApplicatives();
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

void TInterlocuteur::TransmettreMessage(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible,
                                        int32_t ANumeroAppel, int32_t AAutorisations, const TBytes& AContenu)
{
  if (AAutorisations & AutorisationDeclarationConnectes) {
    TraiterDeclarationConnectes(ASource, AContenu);
    return;
  }
  if (AAutorisations & AutorisationDeclarationDeconnectes) {
    TraiterDeclarationDeconnectes(ASource, AContenu);
    return;
  }
  if (AAutorisations & AutorisationSonde) {
    TraiterSonde(ASource, AIdSource, AIdCible, AAutorisations);
    return;
  }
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
                                   const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres,
                                   const TBytes& ADonneesAnnexes)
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

void TInterlocuteur::RouterReponse(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations,
                                   uint8_t AGenre, const TBytes& AContenu)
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

void TInterlocuteur::RouterDonneesCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdIntermediaire,
                                        const TBytes& AContenu)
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
                                         AContenu ? AutorisationDonneesCanal : AutorisationSignalCanal,
                                         ContenuCanal(AIdIntermediaire, AContenu));
    else if (AContenu)
      Comme<IIntermediaireCommunication>(LIntermediaire)->RecevoirDonneesCanal(*AContenu);
    else
      Comme<IIntermediaireCommunication>(LIntermediaire)->RecevoirSignalCanal();
  } catch (...) {
    // Undeliverable channel messages are dropped.
  }
}

void RelierInterlocuteurs(TInterlocuteur* A, TInterlocuteur* B) { ConnecterInterlocuteurs(A, B); }

// ---------------------------------------------------------------------------------------------
// Declarations of connected interlocutors

TypeInfoEtapeItineraire TypeInfoEtapeItineraire::CreerPourInterlocuteur(TInterlocuteur* AInterlocuteur)
{
  TypeInfoEtapeItineraire LEtape;
  LEtape.EstInterlocuteur = true;
  LEtape.IDInterlocuteur = AInterlocuteur->GetIdentifiant();
  LEtape.Interlocuteur = IPtr<TInterlocuteur>(AInterlocuteur);
  return LEtape;
}

TypeInfoEtapeItineraire TypeInfoEtapeItineraire::CreerPourIntermediaire(const IPtr<IIntermediaire>& AIntermediaire)
{
  TypeInfoEtapeItineraire LEtape;
  LEtape.InfoProtection_ = AIntermediaire->GetInfoProtection();
  return LEtape;
}

TypeInfoInterlocuteurConnectePortable TypeInfoInterlocuteurConnectePortable::Create(const TypeInfoInterlocuteurConnecte& AInfo)
{
  TypeInfoInterlocuteurConnectePortable LPortable;
  LPortable.Identifiant = AInfo.Identifiant;
  if (AInfo.Cible) {
    LPortable.IdCible = AInfo.Cible->GetIdentifiant();
    LPortable.IdInterlocuteurOrig = AInfo.Cible->GetIdInterlocuteurOrig();
    LPortable.IdInterlocuteurDeclarant = AInfo.Cible->GetIdInterlocuteurDeclarant();
    LPortable.Roles = static_cast<int32_t>(AInfo.Cible->GetRoles());
    LPortable.InfoProtection = AInfo.Cible->GetInfoProtection();
  }
  LPortable.IdIsolation = AInfo.IdIsolation;
  if (!AInfo.InfoItineraireProvisoire)
    LPortable.InfoItineraire = AInfo.InfoItineraire;
  return LPortable;
}

TBytes TypeInfoInterlocuteursConnectesPortableEtDeclarant::Serialiser() const
{
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  LFormateur.EcrireInteger(VersionDeclarationInterlocuteurs);
  LFormateur.EcrireGuid(IdInterlocuteurDeclarant);
  LFormateur.EcrireInteger(static_cast<int32_t>(InfoConnectes.size()));
  for (const TypeInfoInterlocuteurConnectePortable& P : InfoConnectes) {
    LFormateur.EcrireGuid(P.Identifiant);
    LFormateur.EcrireGuid(P.IdCible);
    LFormateur.EcrireGuid(P.IdInterlocuteurOrig);
    LFormateur.EcrireGuid(P.IdInterlocuteurDeclarant);
    LFormateur.EcrireInteger(P.Roles);
    LFormateur.EcrireBytes(RefJsonObjectEnOctets(P.InfoProtection));
    LFormateur.EcrireGuid(P.IdIsolation);
    LFormateur.EcrireInteger(static_cast<int32_t>(P.InfoItineraire.size()));
    for (const TypeInfoEtapeItineraire& E : P.InfoItineraire) {
      LFormateur.EcrireBytes(RefJsonObjectEnOctets(E.InfoProtection_));
      LFormateur.EcrireBooleen(E.EstInterlocuteur);
      if (E.EstInterlocuteur)
        LFormateur.EcrireGuid(E.IDInterlocuteur);
    }
  }
  return LFlux.Bytes();
}

namespace
{
[[noreturn]] void LeverInfosRoutageIncorrectes() { throw Exception(Interlocuteur_RS_InfosRoutageFormatIncorrect.Texte()); }

// A count read from a peer: never more items than bytes left.
size_t LireCompteDeclaration(TBinaryFormatter& AFormateur, TStream& AFlux)
{
  int32_t LCompte = AFormateur.LireInteger();
  if (LCompte < 0 || LCompte > AFlux.GetSize() - AFlux.GetPosition())
    LeverInfosRoutageIncorrectes();
  return static_cast<size_t>(LCompte);
}

IPtr<IRefJsonObject> LireDescripteur(TBinaryFormatter& AFormateur)
{
  TBytes LTexte = AFormateur.LireBytes();
  return LTexte.empty() ? nullptr : RefJsonObjectDepuisOctets(LTexte);
}
}  // namespace

TypeInfoInterlocuteursConnectesPortableEtDeclarant TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(const TBytes& AContenu)
{
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration;
  try {
    TBytesStream LFlux(AContenu);
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    if (LFormateur.LireInteger() != VersionDeclarationInterlocuteurs)
      LeverInfosRoutageIncorrectes();
    LDeclaration.IdInterlocuteurDeclarant = LFormateur.LireGuid();
    // Items are read one by one: a count that the bytes cannot hold fails at the first missing
    // one, before anything is allocated for it.
    for (size_t LRoutes = LireCompteDeclaration(LFormateur, LFlux); LRoutes > 0; --LRoutes) {
      TypeInfoInterlocuteurConnectePortable& P = LDeclaration.InfoConnectes.emplace_back();
      P.Identifiant = LFormateur.LireGuid();
      P.IdCible = LFormateur.LireGuid();
      P.IdInterlocuteurOrig = LFormateur.LireGuid();
      P.IdInterlocuteurDeclarant = LFormateur.LireGuid();
      P.Roles = LFormateur.LireInteger();
      P.InfoProtection = LireDescripteur(LFormateur);
      P.IdIsolation = LFormateur.LireGuid();
      for (size_t LEtapes = LireCompteDeclaration(LFormateur, LFlux); LEtapes > 0; --LEtapes) {
        TypeInfoEtapeItineraire& E = P.InfoItineraire.emplace_back();
        E.InfoProtection_ = LireDescripteur(LFormateur);
        E.EstInterlocuteur = LFormateur.LireBooleen();
        if (E.EstInterlocuteur)
          E.IDInterlocuteur = LFormateur.LireGuid();
      }
    }
  } catch (const std::exception&) {
    // Whatever went wrong in the bytes, the peer is told the one thing that matters.
    LeverInfosRoutageIncorrectes();
  }
  return LDeclaration;
}

struct TInterlocuteur::TVisibilite
{
  IPtr<IIntermediaire> Intermediaire;
  // Absent list: everything is visible through the intermediary.
  bool ListeAbsente = false;
  std::vector<TGUID> Isolations;
};

std::vector<TInterlocuteur::TVisibilite> TInterlocuteur::GetIntermediairesEtIsolations(const IIntermediaire* AExclu) const
{
  std::vector<TVisibilite> LVisibilites;
  for (const auto& LEntree : FRoutage) {
    const TypeInfoRoutageInterlocuteur& LRoute = LEntree.second;
    if (!LRoute.Intermediaire || LRoute.Intermediaire.get() == AExclu)
      continue;
    auto LTrouve = std::find_if(LVisibilites.begin(), LVisibilites.end(),
                                [&](const TVisibilite& V) { return V.Intermediaire.get() == LRoute.Intermediaire.get(); });
    if (LTrouve == LVisibilites.end()) {
      LVisibilites.push_back({LRoute.Intermediaire, !FIsolationParDeclarant, {}});
      LTrouve = LVisibilites.end() - 1;
    }
    if (LTrouve->ListeAbsente)
      continue;
    if (LRoute.IdIsolation.EstNul()) {
      LTrouve->ListeAbsente = true;
      LTrouve->Isolations.clear();
    } else if (std::find(LTrouve->Isolations.begin(), LTrouve->Isolations.end(), LRoute.IdIsolation) == LTrouve->Isolations.end()) {
      LTrouve->Isolations.push_back(LRoute.IdIsolation);
    }
  }
  return LVisibilites;
}

TypeInfosInterlocuteursConnectes TInterlocuteur::FiltrerParIsolation(const TypeInfosInterlocuteursConnectes& AInfos,
                                                                     const TVisibilite& AVisibilite) const
{
  if (AVisibilite.ListeAbsente)
    return AInfos;
  TypeInfosInterlocuteursConnectes LVisibles;
  for (const TypeInfoInterlocuteurConnecte& R : AInfos)
    if (R.IdIsolation.EstNul() || R.IdIsolation == FIdIsolation ||
        std::find(AVisibilite.Isolations.begin(), AVisibilite.Isolations.end(), R.IdIsolation) != AVisibilite.Isolations.end())
      LVisibles.push_back(R);
  return LVisibles;
}

namespace
{
TypeInfosInterlocuteursConnectes AvecEtapes(TypeInfosInterlocuteursConnectes AInfos, std::initializer_list<TypeInfoEtapeItineraire> AEtapes)
{
  for (TypeInfoInterlocuteurConnecte& R : AInfos)
    R.InfoItineraire.insert(R.InfoItineraire.end(), AEtapes.begin(), AEtapes.end());
  return AInfos;
}
}  // namespace

TypeInfosInterlocuteursConnectes TInterlocuteur::GetInfosInterlocuteursConnectes(const IPtr<IIntermediaire>& AIntermediaire,
                                                                                 bool AAjouterEtape)
{
  TypeInfosInterlocuteursConnectes LInfos;
  for (const auto& [LId, LRoute] : FRoutage)
    LInfos.push_back({LId, IPtr<TInterlocuteur>(LRoute.Cible), LRoute.IdIsolation, LRoute.InfoItineraire, false});
  if (FIsolationParDeclarant && AIntermediaire) {
    TVisibilite LVisibilite{AIntermediaire, false, {}};
    for (const auto& [LId, LRoute] : FRoutage) {
      if (LRoute.Intermediaire.get() != AIntermediaire.get())
        continue;
      if (LRoute.IdIsolation.EstNul()) {
        LVisibilite.ListeAbsente = true;
        break;
      }
      if (std::find(LVisibilite.Isolations.begin(), LVisibilite.Isolations.end(), LRoute.IdIsolation) == LVisibilite.Isolations.end())
        LVisibilite.Isolations.push_back(LRoute.IdIsolation);
    }
    LInfos = FiltrerParIsolation(LInfos, LVisibilite);
  }
  if (AAjouterEtape)
    LInfos = AvecEtapes(std::move(LInfos), {TypeInfoEtapeItineraire::CreerPourInterlocuteur(this)});
  return LInfos;
}

void TInterlocuteur::EnvoyerDeclarationPortable(const IPtr<IIntermediaire>& AIntermediaire,
                                                const std::vector<TypeInfoInterlocuteurConnectePortable>& AInfos, int32_t AAutorisations)
{
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration{FIdentifiant, AInfos};
  AIntermediaire->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), FIdentifiant,
                                     IdCibleDeclarationsInterlocuteurs, 0, AAutorisations, LDeclaration.Serialiser());
}

void TInterlocuteur::EnvoyerDeclaration(const IPtr<IIntermediaire>& AIntermediaire, const TypeInfosInterlocuteursConnectes& AInfos,
                                        bool AConnectes)
{
  std::vector<TypeInfoInterlocuteurConnectePortable> LPortables;
  for (const TypeInfoInterlocuteurConnecte& R : AInfos)
    LPortables.push_back(TypeInfoInterlocuteurConnectePortable::Create(R));
  EnvoyerDeclarationPortable(AIntermediaire, LPortables,
                             AConnectes ? AutorisationsDeclarationConnectes : AutorisationsDeclarationDeconnectes);
}

void TInterlocuteur::DeclarerInterlocuteursConnectes(const IPtr<IIntermediaire>& AIntermediaire)
{
  EnvoyerDeclaration(
    AIntermediaire,
    AvecEtapes(GetInfosInterlocuteursConnectes(AIntermediaire, true), {TypeInfoEtapeItineraire::CreerPourIntermediaire(AIntermediaire)}),
    true);
}

void TInterlocuteur::AjouterInterlocuteursConnectes(const TypeInfosInterlocuteursConnectes& AInfos,
                                                    const IPtr<IIntermediaire>& AIntermediaire, bool ASonderConflits)
{
  if (!GetActif())
    return;
  IPtr<IInterface> LGarde(static_cast<IInterlocuteur*>(this));
  std::vector<TVisibilite> LVisibilites = GetIntermediairesEtIsolations(AIntermediaire.get());
  TypeInfosInterlocuteursConnectes LAjoutes;
  for (const TypeInfoInterlocuteurConnecte& R : AInfos) {
    auto LTrouve = FRoutage.find(R.Identifiant);
    if (LTrouve == FRoutage.end()) {
      TypeInfoRoutageInterlocuteur LRoute;
      LRoute.Cible = R.Cible.get();
      LRoute.IdIsolation = R.IdIsolation;
      LRoute.Intermediaire = AIntermediaire;
      LRoute.InfoItineraire = R.InfoItineraire;
      LRoute.InfoItineraireProvisoire = R.InfoItineraireProvisoire;
      PoserRoute(R.Identifiant, LRoute);
      LAjoutes.push_back(R);
    } else if (LTrouve->second.InfoItineraireProvisoire) {
      LTrouve->second.InfoItineraire = R.InfoItineraire;
      LTrouve->second.InfoItineraireProvisoire = R.InfoItineraireProvisoire;
      LAjoutes.push_back(R);
    } else if (ASonderConflits && LTrouve->second.Intermediaire && LTrouve->second.Intermediaire.get() != AIntermediaire.get()) {
      // The identifier comes back by a new channel while the old one still holds its route: the
      // probe lets the old channel's far end say it no longer knows it, and the peer retries.
      IPtr<IIntermediaire> LAncien = LTrouve->second.Intermediaire;
      LAncien->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), FIdentifiant, R.Identifiant, 0,
                                  AutorisationsSondeConflit, {});
      throw ERoutageImpossibleSilencieux(Interlocuteur_RS_CanalPrecedentNonFerme.Texte());
    }
  }
  if (LAjoutes.empty())
    return;
  try {
    RecalculerEnsembles();
    for (const TVisibilite& V : LVisibilites) {
      TypeInfosInterlocuteursConnectes LVisibles = FiltrerParIsolation(LAjoutes, V);
      if (LVisibles.empty())
        continue;
      if (TInterlocuteur* LLie = InterlocuteurLie(V.Intermediaire))
        LLie->AjouterInterlocuteursConnectes(AvecEtapes(LVisibles, {TypeInfoEtapeItineraire::CreerPourInterlocuteur(this)}),
                                             IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), false);
      else
        EnvoyerDeclaration(V.Intermediaire,
                           AvecEtapes(LVisibles,
                                      {TypeInfoEtapeItineraire::CreerPourInterlocuteur(this),
                                       TypeInfoEtapeItineraire::CreerPourIntermediaire(V.Intermediaire)}),
                           true);
    }
    NotifierConnexions();
    NotifierIdentifiantsImages();
  } catch (...) {
    RetirerInterlocuteursConnectes(LAjoutes, AIntermediaire);
    throw;
  }
}

void TInterlocuteur::RetirerInterlocuteursConnectesPar(IIntermediaire* AIntermediaire)
{
  RetirerInterlocuteursConnectesDe(GetInfosInterlocuteursConnectes(nullptr, false), AIntermediaire);
}

TBytes TInterlocuteur::DeclarationPairSeul(const TGUID& APair)
{
  TypeInfoInterlocuteurConnectePortable LPair;
  LPair.Identifiant = APair;
  LPair.IdCible = APair;
  LPair.IdInterlocuteurOrig = APair;
  return TypeInfoInterlocuteursConnectesPortableEtDeclarant{APair, {LPair}}.Serialiser();
}

void TInterlocuteur::RetirerInterlocuteursConnectesDe(const TypeInfosInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire)
{
  IPtr<IInterface> LGarde(static_cast<IInterlocuteur*>(this));
  std::vector<TVisibilite> LVisibilites = GetIntermediairesEtIsolations(AIntermediaire);
  TypeInfosInterlocuteursConnectes LRetires;
  // The removed routes are kept until the end: their targets may be freed with them.
  std::vector<TypeInfoRoutageInterlocuteur> LAnciennes;
  for (const TypeInfoInterlocuteurConnecte& R : AInfos) {
    auto LTrouve = FRoutage.find(R.Identifiant);
    if (LTrouve == FRoutage.end() || (AIntermediaire && LTrouve->second.Intermediaire.get() != AIntermediaire))
      continue;
    LAnciennes.push_back(std::move(LTrouve->second));
    FRoutage.erase(LTrouve);
    LRetires.push_back(R);
  }
  // What was reached through an interlocutor that is gone, or whose remote original is no longer
  // routed, goes too.
  std::vector<TGUID> LCles;
  for (const auto& [LId, LRoute] : FRoutage)
    LCles.push_back(LId);
  for (const TGUID& LId : LCles) {
    auto LTrouve = FRoutage.find(LId);
    if (LTrouve == FRoutage.end())
      continue;
    TInterlocuteur* LCible = LTrouve->second.Cible;
    if (LCible && LCible->GetActif() && (LCible == this || FRoutage.count(LCible->GetIdInterlocuteurOrig()) != 0))
      continue;
    LRetires.push_back({LId, IPtr<TInterlocuteur>(LCible), LTrouve->second.IdIsolation, {}, false});
    LAnciennes.push_back(std::move(LTrouve->second));
    FRoutage.erase(LTrouve);
  }
  if (LRetires.empty())
    return;
  RecalculerEnsembles();
  for (const TVisibilite& V : LVisibilites) {
    TypeInfosInterlocuteursConnectes LVisibles = FiltrerParIsolation(LRetires, V);
    if (LVisibles.empty())
      continue;
    if (TInterlocuteur* LLie = InterlocuteurLie(V.Intermediaire)) {
      LLie->RetirerInterlocuteursConnectes(LVisibles, IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)));
    } else if (AIntermediaire) {
      try {
        EnvoyerDeclaration(V.Intermediaire, LVisibles, false);
      } catch (...) {
        // A channel that cannot be told is closing: its far end forgets these routes with it.
      }
    }
  }
  if (FRoutage.count(FIdOrigine) == 0)
    SetActif(false);
  PurgerBlocages();
  NotifierConnexions();
  NotifierIdentifiantsImages();
}

TypeInfoItineraire TInterlocuteur::GetItineraire(const TGUID& AId)
{
  auto LTrouve = FRoutage.find(AId);
  if (LTrouve == FRoutage.end() || LTrouve->second.InfoItineraireProvisoire)
    return {};
  TypeInfoItineraire LItineraire = LTrouve->second.InfoItineraire;
  bool LComplete = false;
  for (TypeInfoEtapeItineraire& E : LItineraire) {
    if (!E.EstInterlocuteur || E.Interlocuteur)
      continue;
    auto LEtape = FRoutage.find(E.IDInterlocuteur);
    if (LEtape == FRoutage.end())
      continue;
    E.Interlocuteur = IPtr<TInterlocuteur>(LEtape->second.Cible);
    LComplete = LComplete || E.Interlocuteur;
  }
  if (LComplete)
    LTrouve->second.InfoItineraire = LItineraire;
  return LItineraire;
}

void TInterlocuteur::TraiterDeclarationConnectes(const IPtr<IIntermediaire>& ASource, const TBytes& AContenu)
{
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration =
    TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(AContenu);
  IPtr<IInterface> LGarde(static_cast<IInterlocuteur*>(this));
  bool LNouveauCanal =
    std::none_of(FRoutage.begin(), FRoutage.end(), [&](const auto& R) { return R.second.Intermediaire.get() == ASource.get(); });
  std::vector<IPtr<TInterlocuteur>> LImages;
  std::vector<TInterlocuteur*> LReliees;  // weak: LImages holds them
  std::vector<TypeInfoInterlocuteurConnectePortable> LInconnus;
  TypeInfosInterlocuteursConnectes LPrepares;
  auto CibleDe = [&](const TGUID& AId) -> TInterlocuteur* {
    auto LTrouve = FRoutage.find(AId);
    return LTrouve == FRoutage.end() ? nullptr : LTrouve->second.Cible;
  };
  for (const TypeInfoInterlocuteurConnectePortable& P : LDeclaration.InfoConnectes) {
    TGUID LIsolation = P.IdIsolation;
    if (FIsolationParDeclarant && LIsolation.EstNul())
      LIsolation = LDeclaration.IdInterlocuteurDeclarant;
    TInterlocuteur* LLocal = nullptr;
    if (P.IdInterlocuteurOrig == FIdOrigine)
      LLocal = this;
    if (!LLocal)
      LLocal = CibleDe(P.IdCible);
    if (!LLocal)
      LLocal = CibleDe(P.IdInterlocuteurOrig);
    if (!LLocal)
      for (const IPtr<TInterlocuteur>& I : LImages)
        if (I->GetIdInterlocuteurOrig() == P.IdInterlocuteurOrig)
          LLocal = I.get();
    if (!LLocal && P.IdInterlocuteurDeclarant == FIdentifiant) {
      // Declared by this interlocutor once, unknown to it now: the peer is told to forget it.
      TypeInfoInterlocuteurConnectePortable LInconnu;
      LInconnu.Identifiant = P.IdInterlocuteurOrig;
      LInconnu.IdCible = P.IdInterlocuteurOrig;
      LInconnus.push_back(LInconnu);
      continue;
    }
    if (!LLocal) {
      LImages.emplace_back(Creer<TInterlocuteur>(static_cast<uint32_t>(P.Roles), FConnecteur, P.InfoProtection, false, &LIsolation, FFormat,
                                                 true, &P.IdInterlocuteurOrig, &LDeclaration.IdInterlocuteurDeclarant));
      LLocal = LImages.back().get();
    }
    LPrepares.push_back({P.Identifiant, IPtr<TInterlocuteur>(LLocal), LIsolation, P.InfoItineraire, P.InfoItineraire.empty()});
    LPrepares.push_back({P.IdInterlocuteurOrig, IPtr<TInterlocuteur>(LLocal), LIsolation, {}, true});
  }
  try {
    if (!LInconnus.empty())
      EnvoyerDeclarationPortable(ASource, LInconnus, AutorisationsDeclarationDeconnectes);
    if (!LPrepares.empty()) {
      LPrepares = AvecEtapes(std::move(LPrepares), {TypeInfoEtapeItineraire::CreerPourIntermediaire(ASource)});
      AjouterInterlocuteursConnectes(LPrepares, ASource, LNouveauCanal);
    }
    for (const IPtr<TInterlocuteur>& I : LImages) {
      if (!I->GetActif())
        continue;
      if (CibleDe(I->GetIdInterlocuteurOrig()) == I.get()) {
        LReliees.push_back(I.get());
        ConnecterInterlocuteurs(this, I.get());
      } else {
        I->AbandonnerImage();
      }
    }
  } catch (...) {
    // The declaration is undone; a peer that met a conflict declares itself again later. An
    // image that stood for its peer (refused by a subscriber) goes as any peer that leaves.
    for (const IPtr<TInterlocuteur>& I : LImages)
      if (std::find(LReliees.begin(), LReliees.end(), I.get()) != LReliees.end())
        I->SetActif(false);
      else
        I->AbandonnerImage();
    try {
      RetirerInterlocuteursConnectes(LPrepares, ASource);
    } catch (...) {}
  }
}

void TInterlocuteur::AbandonnerImage()
{
  FConnecteur = nullptr;
  SetActif(false);
}

void TInterlocuteur::TraiterDeclarationDeconnectes(const IPtr<IIntermediaire>& ASource, const TBytes& AContenu)
{
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration =
    TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(AContenu);
  TypeInfosInterlocuteursConnectes LRetires;
  for (const TypeInfoInterlocuteurConnectePortable& P : LDeclaration.InfoConnectes) {
    auto LTrouve = FRoutage.find(P.Identifiant);
    if (LTrouve != FRoutage.end())
      LRetires.push_back({P.Identifiant, IPtr<TInterlocuteur>(LTrouve->second.Cible), LTrouve->second.IdIsolation, {}, false});
  }
  if (!LRetires.empty())
    RetirerInterlocuteursConnectes(LRetires, ASource);
}

void TInterlocuteur::TraiterSonde(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible,
                                  int32_t AAutorisations)
{
  auto LTrouve = FRoutage.find(AIdCible);
  if (LTrouve != FRoutage.end()) {
    IPtr<IIntermediaire> LSuivant = LTrouve->second.Intermediaire;
    if (LSuivant)
      LSuivant->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), AIdSource, AIdCible, 0, AAutorisations, {});
    return;
  }
  if (!ASource)
    return;
  TypeInfoInterlocuteurConnectePortable LInconnu;
  LInconnu.Identifiant = AIdCible;
  LInconnu.IdCible = AIdCible;
  EnvoyerDeclarationPortable(ASource, {LInconnu}, AutorisationsDeclarationDeconnectes);
}

void TInterlocuteur::RecalculerEnsembles()
{
  FConnectes.clear();
  FIdentifiantsImages.clear();
  for (const auto& [LId, LRoute] : FRoutage) {
    TInterlocuteur* LCible = LRoute.Cible;
    if (LCible && LCible != this &&
        std::none_of(FConnectes.begin(), FConnectes.end(), [&](const IPtr<TInterlocuteur>& C) { return C.get() == LCible; }))
      FConnectes.emplace_back(LCible);
    if (LId != FIdentifiant && LRoute.Cible == this)
      FIdentifiantsImages.push_back(LId);
  }
}

namespace
{
template <class T, class Egal>
std::vector<T> Difference(const std::vector<T>& A, const std::vector<T>& B, Egal AEgal)
{
  std::vector<T> LResultat;
  for (const T& X : A)
    if (std::none_of(B.begin(), B.end(), [&](const T& Y) { return AEgal(X, Y); }))
      LResultat.push_back(X);
  return LResultat;
}
}  // namespace

void TInterlocuteur::NotifierConnexions()
{
  auto LMeme = [](const IPtr<TInterlocuteur>& A, const IPtr<TInterlocuteur>& B) { return A.get() == B.get(); };
  std::vector<IPtr<TInterlocuteur>> LAjoutes = Difference(FConnectes, FConnectesPrecedents, LMeme);
  std::vector<IPtr<TInterlocuteur>> LRetires = Difference(FConnectesPrecedents, FConnectes, LMeme);
  FConnectesPrecedents = FConnectes;
  IPtr<IInterlocuteur> LSoi(static_cast<IInterlocuteur*>(this));
  for (const IPtr<TInterlocuteur>& P : LRetires)
    P->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurDeconnexion(LSoi);
  for (const IPtr<TInterlocuteur>& P : LAjoutes)
    P->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>()->SurConnexion(LSoi);
}

void TInterlocuteur::NotifierIdentifiantsImages()
{
  auto LMeme = [](const TGUID& A, const TGUID& B) { return A == B; };
  std::vector<TGUID> LAjoutes = Difference(FIdentifiantsImages, FIdentifiantsImagesPrecedents, LMeme);
  std::vector<TGUID> LRetires = Difference(FIdentifiantsImagesPrecedents, FIdentifiantsImages, LMeme);
  FIdentifiantsImagesPrecedents = FIdentifiantsImages;
  IPtr<IAbonneInterlocuteur> LAbonnes = GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>();
  for (const TGUID& LId : LRetires) {
    LAbonnes->SurSuppressionIdentifiantImage(LId);
    // A copy: a callback invoker told that its peer is gone may be released meanwhile.
    std::vector<IPtr<IAbonneDisparitionPair>> LDisparitions = FAbonnesDisparition;
    for (const IPtr<IAbonneDisparitionPair>& A : LDisparitions)
      A->SurSuppressionIdentifiantImage(LId);
  }
  for (const TGUID& LId : LAjoutes)
    LAbonnes->SurAjoutIdentifiantImage(LId);
}

void TInterlocuteur::AbonnerDisparitionPair(const IPtr<IAbonneDisparitionPair>& AAbonne)
{
  if (AAbonne && std::find(FAbonnesDisparition.begin(), FAbonnesDisparition.end(), AAbonne) == FAbonnesDisparition.end())
    FAbonnesDisparition.push_back(AAbonne);
}

void TInterlocuteur::DesabonnerDisparitionPair(const IPtr<IAbonneDisparitionPair>& AAbonne) { std::erase(FAbonnesDisparition, AAbonne); }

void ConnecterInterlocuteurs(TInterlocuteur* A, TInterlocuteur* B)
{
  if (!A || !B || !A->GetActif() || !B->GetActif())
    return;
  IPtr<IIntermediaire> LParA(static_cast<IIntermediaire*>(A)), LParB(static_cast<IIntermediaire*>(B));
  TypeInfosInterlocuteursConnectes LDeB = B->GetInfosInterlocuteursConnectes(LParA, true);
  A->AjouterInterlocuteursConnectes(LDeB, LParB, false);
  try {
    B->AjouterInterlocuteursConnectes(A->GetInfosInterlocuteursConnectes(LParB, true), LParA, false);
  } catch (...) {
    A->RetirerInterlocuteursConnectes(LDeB, LParB);
    throw;
  }
}
