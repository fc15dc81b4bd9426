#include "CommunProduits/Communication/SequenceurCommunication.h"

#include <algorithm>

#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Systeme/Format.h"

void TParamOuvertureCanal::TraiterFinOperation(uint32_t ACode, uint32_t) { FSequenceur->TerminerOuvertureCanal(FCanal, ACode); }

void TParamReadFile::TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets)
{
  FSequenceur->TerminerLecture(FCanal, FDonneesDejaRecues, FTampon.get(), FTaille, ACode, ANbOctets);
}

void TParamWriteFile::TraiterFinOperation(uint32_t ACode, uint32_t) { FSequenceur->TerminerEcriture(FCanal, ACode, FIdEchange); }

TSequenceurCommunication::TSequenceurCommunication(const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache,
                                                   const IPtr<IAbonneCommunication>& AAbonne, bool AEncapsulerMessagesEnModeFlux)
    : FAbonne(AAbonne),
      FPointDAttache(APointDAttache),
      FEncapsulerMessages(AEncapsulerMessagesEnModeFlux && !APointDAttache->EstEnModeMessage())
{
  if (FPointDAttache->GetVerrouille())
    throw Exception(SequenceurCommunication_RS_CanauxPlusieursThreads);
  FPointDAttache->SetVerrouille(true);
  FAVerrouille = true;
}

TSequenceurCommunication::~TSequenceurCommunication()
{
  if (FAVerrouille)
    FPointDAttache->SetVerrouille(false);
}

std::string TSequenceurCommunication::FormaterErreur(const TChaineRessource& AFormat, uint32_t ACode)
{
  std::string LMessage = Format(AFormat, {ACode, MessageErreurWindows(ACode)});
  FPointDAttache->CompleterMessageErreur(LMessage, ACode);
  return LMessage;
}

TypeGraviteErreurCommunication TSequenceurCommunication::GraviteErreur(uint32_t ACode)
{
  return FPointDAttache->EstErreurFatale(ACode) ? gecFatale : gecPonctuelle;
}

void TSequenceurCommunication::SignalerErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite,
                                              bool AFermer)
{
  if (!AMessage.empty())
    FAbonne->TraiterErreur(ACanal, AMessage, AGravite);
  if (AFermer && ACanal != CanalCommunicationAucun)
    TerminerCanal(ACanal, true);
}

std::vector<TParamCommunication*> TSequenceurCommunication::ParamsCanal(uint64_t ACanal)
{
  std::vector<TParamCommunication*> LParams;
  for (const auto& [LPtr, LParam] : ParamOperations())
    if (auto* LCommunication = dynamic_cast<TParamCommunication*>(LParam); LCommunication && LCommunication->GetCanal() == ACanal)
      LParams.push_back(LCommunication);
  return LParams;
}

bool TSequenceurCommunication::EstOuvert(uint64_t ACanal) const
{
  return std::find(FCanaux.begin(), FCanaux.end(), ACanal) != FCanaux.end();
}

void TSequenceurCommunication::Initialiser()
{
  uint32_t LCode = FPointDAttache->Ouvrir(GetPortTerminaison());
  if (LCode != CErreurSucces) {
    SignalerErreur(CanalCommunicationAucun, FormaterErreur(SequenceurCommunication_RS_CommunicationImpossible_DS, LCode), gecPonctuelle,
                   false);
    return;
  }
  // A pipe server keeps two instances waiting; a client answers the second request without a
  // channel.
  DemanderOuvertureCanal();
  DemanderOuvertureCanal();
  FAbonne->TraiterActivation();
}

void TSequenceurCommunication::Finaliser()
{
  std::exception_ptr LException;
  try {
    TerminerCanaux(true);
  } catch (...) {
    LException = std::current_exception();
  }
  uint32_t LCode = FPointDAttache->Fermer();
  if (LCode != CErreurSucces)
    SignalerErreur(CanalCommunicationAucun, FormaterErreur(SequenceurCommunication_RS_FinIncorrecte_DS, LCode), gecPonctuelle, false);
  FAbonne->TraiterDesactivation();
  if (LException)
    std::rethrow_exception(LException);
}

void TSequenceurCommunication::DemanderEnvoiDonnees(uint64_t ACanal, const TBytes& ADonnees, int32_t AIdEchange, bool ADejaEncapsulees)
{
  Ecrire(ACanal, ADonnees, AIdEchange, ADejaEncapsulees);
}

bool TSequenceurCommunication::EssayerEcrireDirectement(uint64_t ACanal, TBytes& ADonnees, uint32_t& ACode, uint32_t& AEcrits)
{
  std::lock_guard LVerrou(FVerrouEcrituresDirectes);
  if (!FCanauxEcritureDirecte.contains(ACanal))
    return false;
  if (FEncapsulerMessages)
    ADonnees = EncapsulerTrame(ADonnees);
  ACode = EcrireCanalSansAttente(ACanal, ADonnees.data(), uint32_t(ADonnees.size()), AEcrits);
  return true;
}

void TSequenceurCommunication::OuvrirEcrituresDirectes(uint64_t ACanal)
{
  std::lock_guard LVerrou(FVerrouEcrituresDirectes);
  FCanauxEcritureDirecte.insert(ACanal);
}

void TSequenceurCommunication::FermerEcrituresDirectes(uint64_t ACanal)
{
  std::lock_guard LVerrou(FVerrouEcrituresDirectes);
  FCanauxEcritureDirecte.erase(ACanal);
}

void TSequenceurCommunication::DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite)
{
  SignalerErreur(ACanal, ARaison, AGravite, true);
}

void TSequenceurCommunication::DemanderArret(bool AForcerFermeture)
{
  FArretDemande = true;
  {
    std::lock_guard LVerrou(FVerrouEcrituresDirectes);
    FCanauxEcritureDirecte.clear();
  }
  TerminerCanaux(AForcerFermeture);
}

void TSequenceurCommunication::TraiterFinOperationInconnue(TOverlapped*, uint32_t, uint32_t)
{
  FAbonne->TraiterTrace(std::string("{\"Event\":\"Com_Erreur\",\"Message\":\"") +
                        SequenceurCommunication_RS_FinOperationInattendue.Texte() + "\"}");
}

void TSequenceurCommunication::DemanderOuvertureCanal()
{
  auto* LParam = Creer<TParamOuvertureCanal>(this, CanalCommunicationAucun);
  AjouterParamOperation(LParam);
  uint64_t LCanal = CanalCommunicationAucun;
  LParam->SetCodeDebut(FPointDAttache->OuvrirCanal(GetPortTerminaison(), LParam->PtrOverlapped(), LParam->Tampon(), LCanal));
  if (LCanal != CanalCommunicationAucun) {
    LParam->SetCanal(LCanal);
    FCanaux.push_back(LCanal);
  }
}

void TSequenceurCommunication::TerminerOuvertureCanal(uint64_t ACanal, uint32_t ACode)
{
  if (ACode != CErreurSucces) {
    SignalerErreur(ACanal, FormaterErreur(SequenceurCommunication_RS_ErreurConnexion_DS, ACode), gecPonctuelle, true);
    return;
  }
  if (ACanal == CanalCommunicationAucun)
    return;
  DemanderOuvertureCanal();
  std::string LDescription;
  if (FPointDAttache->DecrireCanal(ACanal, LDescription)) {
    if (!FArretDemande)
      OuvrirEcrituresDirectes(ACanal);
    FAbonne->TraiterOuvertureCanal(ACanal, LDescription);
    if (FEncapsulerMessages)
      FLecteurs.emplace(ACanal, TLecteurTrames());
    DemanderLecture(ACanal, {}, TailleLectureCanal);
  } else {
    auto LPosition = std::find(FCanaux.begin(), FCanaux.end(), ACanal);
    if (LPosition != FCanaux.end())
      FCanaux.erase(LPosition);
    FPointDAttache->FermerCanal(ACanal);
  }
}

void TSequenceurCommunication::DemanderLecture(uint64_t ACanal, TBytes ADonneesDejaRecues, size_t ATailleTamponReception)
{
  auto* LParam = Creer<TParamReadFile>(this, ACanal, std::move(ADonneesDejaRecues), ATailleTamponReception);
  AjouterParamOperation(LParam);
  uint32_t LNbOctets = 0;
  LParam->SetCodeDebut(LireCanal(ACanal, LParam->Tampon(), uint32_t(LParam->TailleTampon()), LParam->PtrOverlapped(), LNbOctets));
  LParam->SetNbOctetsDebut(LNbOctets);
}

void TSequenceurCommunication::TerminerLecture(uint64_t ACanal, TBytes& ADonneesDejaRecues, const uint8_t* ATampon, size_t ATailleTampon,
                                               uint32_t ACode, uint32_t ANbOctets)
{
  if ((ACode == CErreurSucces && ANbOctets == 0) || ACode == CErreurTubeNonConnecte || ACode == CErreurTubeRompu) {
    TerminerCanal(ACanal, true);
    return;
  }
  if (ACode != CErreurSucces && ACode != CErreurDonneesSupplementaires) {
    SignalerErreur(ACanal, FormaterErreur(SequenceurCommunication_RS_ErreurLecture_DS, ACode), GraviteErreur(ACode), true);
    return;
  }
  if (ANbOctets > ATailleTampon) {
    SignalerErreur(ACanal, SequenceurCommunication_RS_NbOctetsIncorrect, gecFatale, true);
    return;
  }
  size_t LTailleSuivante = ATailleTampon;
  TBytes LDonnees = std::move(ADonneesDejaRecues);
  if (ACode == CErreurSucces && FEncapsulerMessages) {
    auto LLecteur = FLecteurs.find(ACanal);
    if (LLecteur == FLecteurs.end())
      LLecteur = FLecteurs.emplace(ACanal, TLecteurTrames()).first;
    std::string LErreur;
    TypeGraviteErreurCommunication LGravite = gecPonctuelle;
    if (!LLecteur->second.Ajouter(
          ATampon, ANbOctets, [&](TBytes& ATrame) { FAbonne->TraiterReceptionDonnees(ACanal, ATrame); }, LErreur, LGravite)) {
      SignalerErreur(ACanal, LErreur, LGravite, true);
      return;
    }
    // A subscriber called directly may have closed the channel meanwhile.
    LLecteur = FLecteurs.find(ACanal);
    if (LLecteur != FLecteurs.end())
      LTailleSuivante = LLecteur->second.TailleProchaineLecture();
  } else {
    LDonnees.insert(LDonnees.end(), ATampon, ATampon + ANbOctets);
    if (ACode == CErreurSucces)
      FAbonne->TraiterReceptionDonnees(ACanal, LDonnees);
  }
  if (ACode == CErreurSucces && !EstOuvert(ACanal))
    return;
  DemanderLecture(ACanal, std::move(LDonnees), LTailleSuivante);
}

void TSequenceurCommunication::Ecrire(uint64_t ACanal, const TBytes& ADonnees, int32_t AIdEchange, bool ADejaEncapsulees)
{
  if (!EstOuvert(ACanal)) {
    SignalerErreur(ACanal, SequenceurCommunication_RS_CanalFerme, gecPonctuelle, false);
    return;
  }
  auto* LParam =
    Creer<TParamWriteFile>(this, ACanal, FEncapsulerMessages && !ADejaEncapsulees ? EncapsulerTrame(ADonnees) : ADonnees, AIdEchange);
  AjouterParamOperation(LParam);
  // Until its end (and its report), other threads write nothing on the channel: they would
  // overtake it.
  if (FEcrituresEnCours[ACanal]++ == 0)
    FermerEcrituresDirectes(ACanal);
  uint32_t LNbOctets = 0;
  LParam->SetCodeDebut(EcrireCanal(ACanal, LParam->GetPtrDonnees(), LParam->GetTailleDonnees(), LParam->PtrOverlapped(), LNbOctets));
  LParam->SetNbOctetsDebut(LNbOctets);
}

void TSequenceurCommunication::TerminerEcriture(uint64_t ACanal, uint32_t ACode, int32_t AIdEchange)
{
  if (auto LEnCours = FEcrituresEnCours.find(ACanal); LEnCours != FEcrituresEnCours.end() && --LEnCours->second == 0)
    FEcrituresEnCours.erase(LEnCours);
  FinirEcriture(ACanal, ACode, AIdEchange);
  if (!FArretDemande && !FEcrituresEnCours.contains(ACanal) && EstOuvert(ACanal))
    OuvrirEcrituresDirectes(ACanal);
}

void TSequenceurCommunication::TerminerEcritureDirecte(uint64_t ACanal, uint32_t ACode, int32_t AIdEchange)
{
  // Closed since: as for a write asked on a closed channel.
  if (!EstOuvert(ACanal)) {
    SignalerErreur(ACanal, SequenceurCommunication_RS_CanalFerme, gecPonctuelle, false);
    return;
  }
  FinirEcriture(ACanal, ACode, AIdEchange);
}

void TSequenceurCommunication::FinirEcriture(uint64_t ACanal, uint32_t ACode, int32_t AIdEchange)
{
  if (ACode != CErreurSucces) {
    SignalerErreur(ACanal, FormaterErreur(SequenceurCommunication_RS_ErreurEcriture_DS, ACode), GraviteErreur(ACode),
                   ACode != CErreurHandleInvalide);
    return;
  }
  if (AIdEchange != 0)
    FAbonne->TraiterEnvoiDonnees(ACanal, AIdEchange);
  // The stop left this channel open for this write (one that had ended at its start is finished
  // after the packets queued before it, the stop request among them): nothing else would close
  // it now, and the thread would never end.
  if (FArretDemande && EstOuvert(ACanal))
    TerminerCanal(ACanal, false);
}

void TSequenceurCommunication::TerminerCanal(uint64_t ACanal, bool AForcer)
{
  std::vector<TParamCommunication*> LParams = ParamsCanal(ACanal);
  if (!AForcer && std::any_of(LParams.begin(), LParams.end(), [](TParamCommunication* P) { return P->EmpecheFermetureCanal(); }))
    return;
  auto LPosition = std::find(FCanaux.begin(), FCanaux.end(), ACanal);
  if (LPosition == FCanaux.end()) {
    SignalerErreur(ACanal, SequenceurCommunication_RS_CanalFerme, gecPonctuelle, false);
    return;
  }
  FCanaux.erase(LPosition);
  FLecteurs.erase(ACanal);
  FEcrituresEnCours.erase(ACanal);
  FermerEcrituresDirectes(ACanal);
  FAbonne->TraiterFermetureCanal(ACanal);
  uint32_t LCode = AnnulerES(ACanal);
  if (LCode != CErreurSucces)
    SignalerErreur(ACanal, Format(Systeme_RS_ErreurSysteme_DSS, {LCode, MessageErreurWindows(LCode), "CancelIo"}), gecPonctuelle, false);
  for (TParamCommunication* LParam : LParams)
    LParam->SetOperationAnnulee(true);
  LCode = FPointDAttache->FermerCanal(ACanal);
  if (LCode != CErreurSucces)
    SignalerErreur(ACanal, FormaterErreur(SequenceurCommunication_RS_ErreurDeconnexion_DS, LCode), gecPonctuelle, false);
}

void TSequenceurCommunication::TerminerCanaux(bool AForcer)
{
  std::vector<uint64_t> LCanaux = FCanaux;
  for (auto LCanal = LCanaux.rbegin(); LCanal != LCanaux.rend(); ++LCanal)
    TerminerCanal(*LCanal, AForcer);
}

namespace
{
void SignalerEnvoiInterrompu(const IPtr<IAbonneCommunication>& AAbonne, uint64_t ACanal, int32_t AIdEchange)
{
  if (AIdEchange != 0 && AAbonne)
    AAbonne->TraiterErreur(ACanal, SequenceurCommunication_RS_CommunicationInterrompue, gecPonctuelle);
}
}  // namespace

void TActionDemanderEnvoiDonnees::Annuler(const IPtr<IAbonneCommunication>& AAbonne)
{
  SignalerEnvoiInterrompu(AAbonne, FCanal, FIdEchange);
}

void TActionTerminerEcritureDirecte::Annuler(const IPtr<IAbonneCommunication>& AAbonne)
{
  SignalerEnvoiInterrompu(AAbonne, FCanal, FIdEchange);
}

void TProxySequenceurCommunication::DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange)
{
  FAvecPile->EmpilerAction(Creer<TActionDemanderEnvoiDonnees>(ACanal, std::move(ADonnees), AIdEchange));
  ADonnees.clear();
}

void TProxySequenceurCommunication::DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison,
                                                           TypeGraviteErreurCommunication AGravite)
{
  FAvecPile->EmpilerAction(Creer<TActionDemanderFermetureCanal>(ACanal, ARaison, AGravite));
}

void TProxySequenceurCommunication::DemanderArret(bool AForcerFermeture)
{
  FAvecPile->EmpilerAction(Creer<TActionDemanderArret>(AForcerFermeture));
}
