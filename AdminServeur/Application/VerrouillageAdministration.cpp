/*
 * Locks the console after a spell without key or mouse input, and runs the lock button and its
 * delay menu. A message filter restarts a timer at each sign of activity; when it fires, a
 * deferred job is queued and later calls Verrouiller, which locks everything, stops the watch and
 * tells the subscribers. A user change goes through ChangerVerrouillage instead, which keeps the
 * watch running while anything is still unlocked. AfterConstruction must run before the lock is
 * used, since its watch may be created only there.
 */
#include "AdminServeur/Application/VerrouillageAdministration.h"

#include <charconv>
#include <string>

#include "AdminServeur/Application/GestionTraitementDiffere.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
const char* const SectionControleur = "ControleurActiviteUtilisateur";
// Both ranges include their ends; 512 is also the mouse move, which ObserverMessage checks
// further.
constexpr UINT PremierClavier = 256, DernierClavier = 265, PremiereSouris = 512, DerniereSouris = 526;

// The six delays the menu offers, in seconds.
struct TypeDelaiMenu
{
  int32_t Secondes;
  const TChaineRessource& Libelle;
};
const TypeDelaiMenu DelaisMenu[] = {
  {180, VerrouillageAdministration_RS_3Min},   {300, VerrouillageAdministration_RS_5Min},   {600, VerrouillageAdministration_RS_10Min},
  {1200, VerrouillageAdministration_RS_20Min}, {1800, VerrouillageAdministration_RS_30Min}, {3600, VerrouillageAdministration_RS_60Min},
};

// Waits for every other window and input to end, and for no blocking wait to run, then locks.
class TTraitementVerrouillageDiffere : public TTraitementDiffereApresSortieSaisieEtFermetureFiches
{
  VN_CLASSE(TTraitementVerrouillageDiffere, TTraitementDiffereApresSortieSaisieEtFermetureFiches)
public:
  explicit TTraitementVerrouillageDiffere(TCustomVerrouillageAdmin* AVerrouillage)
      : TTraitementDiffereApresSortieSaisieEtFermetureFiches(Application ? Application->GetMainForm() : nullptr),
        FVerrouillage(AVerrouillage)
  {}
  TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) override
  {
    TypeEtatTraitementDiffere LEtat = TTraitementDiffereApresSortieSaisieEtFermetureFiches::GetEtat(AAbandonDemande);
    // The inherited conditions come first; a running wait then only postpones the job. Without an
    // IAttente service nothing more holds it back.
    if (LEtat != etdExecuter)
      return LEtat;
    IPtr<IAttente> LAttente = TSingletonDictionnaireExtensions::Get<IAttente>(true);
    return LAttente && LAttente->AttenteEnCours() ? etdPlusTard : etdExecuter;
  }
  bool Executer() override
  {
    FVerrouillage->Verrouiller();
    return true;
  }

private:
  // Counted reference: a job still queued keeps the lock alive.
  IPtr<TCustomVerrouillageAdmin> FVerrouillage;
};
}  // namespace

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(const IPtr<IPersistanceParametresApplicatif>& ADocument, int32_t ADelai)
    : FDocument(ADocument), FCreation(MaintenantLocal()), FMinuterie(Creer<TTimer>(nullptr))
{
  // Observes only: a message of the user is never consumed here.
  FFiltre = AjouterFiltre(tfMessages, [this](TMsg& AMessage) {
    ObserverMessage(AMessage);
    return false;
  });
  // A TTimer starts enabled; stopping it here means no countdown runs before Activer.
  FMinuterie->SetEnabled(false);
  FMinuterie->SetOnTimer(TNotifyEvent(this, &TControleurActiviteUtilisateur::SurMinuterie));
  if (ADelai != 0)
    FDelai = ADelai;
  else
    ReinitialiserDelai();
  LireDelai();
}

// The filter captures this, so it has to go before the object does.
TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur() { RetirerFiltre(FFiltre); }

void TControleurActiviteUtilisateur::LireDelai()
{
  if (!FDocument)
    return;
  xmlNode* LNoeud = nullptr;
  bool LModele = false;
  int32_t LVersion = 0;
  if (!FDocument->AtteindreNoeud(SectionControleur, LNoeud, LModele, LVersion) || LNoeud == nullptr)
    return;
  const std::string LTexte = TXMLUtils::ValeurTexte(LNoeud, "Delai/text()", "");
  int32_t LDelai = 0;
  auto [LFin, LErreur] = std::from_chars(LTexte.data(), LTexte.data() + LTexte.size(), LDelai);
  // The whole text must be a number that fits: "300" is taken, while "", "300 s" or "99999999999"
  // keep the delay already set.
  if (!LTexte.empty() && LErreur == std::errc() && LFin == LTexte.data() + LTexte.size())
    FDelai = LDelai;
}

void TControleurActiviteUtilisateur::Desactiver()
{
  FMinuterie->SetEnabled(false);
  FAbonne = nullptr;
}

void TControleurActiviteUtilisateur::Activer(const IPtr<IInterface>& AAbonne)
{
  if (FDelai != 0) {
    // Set before the timer starts, so the first countdown already has the right length: 180 s
    // gives 180000 ms.
    FMinuterie->SetInterval(static_cast<uint32_t>(FDelai) * 1000u);
    if (!FMinuterie->GetEnabled())
      SignalerActivite();
  } else {
    FMinuterie->SetEnabled(false);
  }
  FAbonne = AAbonne;
}

void TControleurActiviteUtilisateur::SetDelai(int32_t ASecondes)
{
  // The timer's interval changes only at the next Activer. Without a document the delay lasts no
  // longer than this object.
  FDelai = ASecondes;
  if (!FDocument)
    return;
  xmlNode* LSection = FDocument->AjouterNoeud(SectionControleur, 1, true);
  TXMLUtils::AjouterNoeudTexte(LSection, "Delai", std::to_string(FDelai));
  (void)FDocument->EcrireFichier();
}

// GetActiveWindow sees only windows of the calling thread, so it gives null while another
// application is active.
bool TControleurActiviteUtilisateur::ApplicationActive() { return GetActiveWindow() != 0; }

void TControleurActiviteUtilisateur::ObserverMessage(const TMsg& AMessage)
{
  if (!FMinuterie->GetEnabled())
    return;
  const UINT M = AMessage.message;
  const bool LClavier = M >= PremierClavier && M <= DernierClavier;
  const bool LSouris = M >= PremiereSouris && M <= DerniereSouris;
  if (!LClavier && !LSouris)
    return;
  if (M == PremiereSouris) {
    if (!ApplicationActive())
      return;
    // The two 16-bit halves of the position word.
    const int64_t LPosition = static_cast<int64_t>(static_cast<uint32_t>(AMessage.lParam));
    // Windows also sends moves when the pointer has not moved, so a repeated position does not
    // count. x 16, y 32 packs to 2097168; the initial -1 matches no unsigned 32-bit value, so the
    // first move counts.
    if (LPosition == FDernierePosition)
      return;
    FDernierePosition = LPosition;
  }
  SignalerActivite();
}

void TControleurActiviteUtilisateur::SignalerActivite()
{
  // Off then on restarts the full interval. TDateTime counts days, hence the division below: 180 s
  // is about 0.00208 day.
  FMinuterie->SetEnabled(false);
  FMinuterie->SetEnabled(true);
  FMomentVerrouillage = MaintenantLocal() + static_cast<double>(FDelai) / 86400.0;
}

void TControleurActiviteUtilisateur::SurMinuterie(TObject*)
{
  SurInactivite();
  // One firing per period of inactivity: left enabled, the timer would queue another lock job at
  // every interval.
  FMinuterie->SetEnabled(false);
}

void TControleurActiviteUtilisateurVerrouillageIU::SurInactivite()
{
  IPtr<IGestionTraitementDiffere> LTraitements = TSingletonDictionnaireExtensions::Get<IGestionTraitementDiffere>(true);
  if (LTraitements)
    (void)LTraitements->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementVerrouillageDiffere>(FVerrouillage)), false);
}

TCustomVerrouillageAdmin::TCustomVerrouillageAdmin(const IPtr<IPersistanceParametresApplicatif>& ADocument,
                                                   const IPtr<IControleurActiviteUtilisateur>& AControleur)
    : FDocument(ADocument), FControleur(AControleur)
{}

void TCustomVerrouillageAdmin::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  // Here rather than in the constructor: the state is the subclass's.
  ChangerEtatVerrouillage(false, true);
  // A watch passed to the constructor is kept; one made here stays stopped until it is activated.
  if (!FControleur)
    FControleur = IPtr<IControleurActiviteUtilisateur>(Creer<TControleurActiviteUtilisateurVerrouillageIU>(this, FDocument, 0));
}

TCustomVerrouillageAdmin::~TCustomVerrouillageAdmin()
{
  // The menu was created without an owner, so it is freed by hand.
  if (FMenuDelai != nullptr)
    FMenuDelai->Free();
  // Others may hold the watch through a counted reference, so it is stopped here lest its timer
  // fire for a destroyed lock.
  if (FControleur)
    FControleur->Desactiver();
}

void TCustomVerrouillageAdmin::SetVerrouille(bool AVerrouille)
{
  if (AVerrouille != GetVerrouille())
    ChangerVerrouillage(AVerrouille);
}

void TCustomVerrouillageAdmin::Verrouiller()
{
  // Takes the automatic path whatever the current state, and notifies last so that subscribers
  // find the entities already locked.
  ChangerEtatVerrouillage(true, true);
  FControleur->Desactiver();
  FAbonnes.Notifier(true);
}

void TCustomVerrouillageAdmin::ChangerVerrouillage(bool AVerrouille)
{
  // The subscribers (the main window's lock screen) follow even when applying the state failed.
  struct TNotification
  {
    TCustomVerrouillageAdmin* FVerrou;
    bool FVerrouille;
    ~TNotification() { FVerrou->FAbonnes.Notifier(FVerrouille); }
  } LNotification{this, AVerrouille};
  // If this throws, LNotification still notifies during unwinding; otherwise it does so last,
  // after the watch is set.
  ChangerEtatVerrouillage(AVerrouille, false);
  // Locking one server while another stays open keeps the watch running, so that the rest can
  // still lock by itself.
  if (EstToutVerrouille())
    FControleur->Desactiver();
  else
    FControleur->Activer(nullptr);
}

void TCustomVerrouillageAdmin::SetDelaiVerrouillage(int32_t ASecondes)
{
  // The order matters: Activer reads the delay just set. A delay of 0 stops the watch, another
  // value starts it if stopped.
  FControleur->SetDelai(ASecondes);
  FControleur->Activer(nullptr);
}

void TCustomVerrouillageAdmin::ActiverSurveillance(bool AActive)
{
  if (AActive)
    FControleur->Activer(nullptr);
  else
    FControleur->Desactiver();
}

void TCustomVerrouillageAdmin::InitialiserBouton(TVnFlatBoutonImage* ABouton)
{
  if (ABouton == nullptr)
    return;
  ABouton->OnMouseUp = TMouseEvent(this, &TCustomVerrouillageAdmin::SurRelachementBouton);
  ABouton->SetShowHint(true);
  ABouton->SetVisible(true);
  ABouton->AffecterGlyphes(0xF023, 0xF09C, clNone, clNone);
  const std::string LClicDroit = std::string("\r\n") + VerrouillageAdministration_RS_ClicDroit.Texte();
  // The button is down while unlocked, so the raised hint offers to unlock and the pressed one to
  // lock.
  ABouton->HintNonEnfonce = VerrouillageAdministration_RS_Deverrouiller.Texte() + LClicDroit;
  ABouton->HintEnfonce = VerrouillageAdministration_RS_Verrouiller.Texte() + LClicDroit;
  ABouton->SetGroupIndex(1);
  ABouton->SetAllowAllUp(true);
  ABouton->SetDrawButtonFace(false);
  ABouton->SetTabStop(false);
  ActualiserBouton(ABouton);
}

void TCustomVerrouillageAdmin::ActualiserBouton(TVnFlatBoutonImage* ABouton)
{
  if (ABouton != nullptr)
    ABouton->SetEnfonce(!GetVerrouille());
}

void TCustomVerrouillageAdmin::SurRelachementBouton(TObject* ASender, TMouseButton AButton, TShiftState, int, int)
{
  if (AButton != mbRight || GetVerrouille())
    return;
  auto* LBouton = dynamic_cast<TControl*>(ASender);
  if (LBouton == nullptr)
    return;
  ConstruireMenuDelai();
  const TPoint LPoint = LBouton->ClientToScreen(TPoint{0, LBouton->GetHeight()});
  AfficherMenuDelai(FMenuDelai, LPoint.X, LPoint.Y);
}

void TCustomVerrouillageAdmin::AfficherMenuDelai(TVnPopupMenu* AMenu, int X, int Y) { AMenu->Popup(X, Y); }

void TCustomVerrouillageAdmin::ConstruireMenuDelai()
{
  if (FMenuDelai == nullptr)
    FMenuDelai = Creer<TVnPopupMenu>(nullptr);
  // Rebuilt at each opening so that the mark follows a delay changed elsewhere; a delay such as
  // 240 matches no entry and checks none.
  FMenuDelai->Items()->Clear();
  const int32_t LDelai = GetDelaiVerrouillage();
  for (const TypeDelaiMenu& LEntree : DelaisMenu) {
    TMenuItem* LItem = FMenuDelai->AjouterElement(LEntree.Libelle.Texte(), TNotifyEvent(this, &TCustomVerrouillageAdmin::SurChoixDelai));
    LItem->SetTag(LEntree.Secondes);
    LItem->SetChecked(LEntree.Secondes == LDelai);
  }
}

void TCustomVerrouillageAdmin::SurChoixDelai(TObject* ASender)
{
  auto* LItem = dynamic_cast<TMenuItem*>(ASender);
  // Picking the current delay writes nothing and leaves the countdown alone.
  if (LItem == nullptr || static_cast<int32_t>(LItem->GetTag()) == GetDelaiVerrouillage())
    return;
  SetDelaiVerrouillage(static_cast<int32_t>(LItem->GetTag()));
  // The marks move to the new delay in place: the chosen item is still running its click.
  TMenuItem* LRacine = FMenuDelai->Items();
  for (int I = 0; I < LRacine->Count(); ++I)
    LRacine->Items(I)->SetChecked(static_cast<int32_t>(LRacine->Items(I)->GetTag()) == GetDelaiVerrouillage());
}
