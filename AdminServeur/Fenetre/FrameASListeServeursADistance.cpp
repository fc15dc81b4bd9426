/*
 * Shows the remote servers as an editable table and carries each edit back to the shared server
 * list. Entries are copied into rows by the table; the content object edits a row, writes the
 * change to the list and then brings the table up to date. The page subscribes to the list so that
 * changes made elsewhere reload the rows, and a flag raised during its own writes keeps it from
 * reloading on those. It must unsubscribe and release the list control before the content that the
 * control reads from. Choosing to administer a server only sends a request to the entity's
 * subscribers.
 */
#include "AdminServeur/Fenetre/FrameASListeServeursADistance.h"


#include "AdminServeur/Fenetre/EntiteAdministrableListeServeursADistance.h"
#include "AdminServeur/Fenetre/SaisiePort.h"
#include "AdminServeur/Serveurs/I_GestionServeursAdministres.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/DrapeauTemporaire.h"
#include "CommunProduits/Fondation/ChainesStd.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "CommunProduits/Serialisation/Resultat.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
// At 96 DPI.
constexpr int LargeurFrame = 700;
constexpr int HauteurFrame = 480;
constexpr int BordPanelPrincipal = 2;
constexpr int HauteurPanelBouton = 36;
constexpr int LargeurBoutonAdministrer = 120;
constexpr int MargeBouton = 6;
// Kept free right of and below the list in the main panel.
constexpr int MargeListe = 6;
}  // namespace

// The identifier travels with the row although no column shows it: edits, deletion and the switch
// to a server all find the entry by it.
TypeAffServeurADistance LigneDeServeur(const TypeServeurAdministreADistance& AServeur)
{
  TypeAffServeurADistance LLigne;
  LLigne.Nom = AServeur.Nom;
  LLigne.NomDomaine = AServeur.AdresseServeur;
  LLigne.Port = AServeur.PortServeur;
  LLigne.Description = AServeur.Description;
  LLigne.IdentifiantUnique = AServeur.Identifiant;
  return LLigne;
}

// ---- The table --------------------------------------------------------------------------------

TTableAffServeurADistance::TTableAffServeurADistance(TEntiteAdministrableListeServeursADistance* AEntite,
                                                     const IPtr<IListeServeursAdministresADistance>& AListe)
    : TBase("FValeurTri", "", "", "", "", {"IdentifiantUnique"}, nullptr),
      FGestionServeurs(TSingletonDictionnaireExtensions::Get<IGestionServeursAdministres>(true)),
      FEntite(AEntite),
      FListe(AListe)
{}

void TTableAffServeurADistance::Remplir()
{
  // Emptied first, so that a refill never doubles the rows; without a list the table simply stays
  // empty. Nothing is redrawn here: whoever refills must also refresh the list control.
  FXiT->Vider();
  if (!FListe)
    return;
  for (const TypeServeurAdministreADistance& LServeur : FListe->GetServeurs())
    (void)FXiT->Ajouter(LigneDeServeur(LServeur));
}

// Orders two rows on one column, then on the name when that column ties. The name column has no
// case of its own, since the fallback already compares names.
int32_t TTableAffServeurADistance::ComparerSurColonne(const TypeAffServeurADistance& A, const TypeAffServeurADistance& B, int32_t ACol)
{
  int32_t LResultat = 0;
  switch (ACol) {
    case ColonneServeurNomDomaine: LResultat = ComparerTextesCollation(A.NomDomaine, B.NomDomaine, fcSansCasse); break;
    // Compared as numbers: 900 comes before 8080, where a comparison of texts would put "8080"
    // first.
    case ColonneServeurPort: LResultat = A.Port < B.Port ? -1 : (A.Port == B.Port ? 0 : 1); break;
    case ColonneServeurDescription: LResultat = ComparerTextesCollation(A.Description, B.Description, fcSansCasse); break;
    default: break;
  }
  if (LResultat == 0)
    LResultat = ComparerTextesCollation(A.Nom, B.Nom, fcSansCasse);
  // The default order ends on the identifier, so that two servers of one name keep their places.
  if (LResultat == 0 && ACol == -1)
    LResultat = A.IdentifiantUnique.compare(B.IdentifiantUnique);
  return LResultat;
}

std::string TTableAffServeurADistance::GetTexte(uint32_t, const TypeAffServeurADistance& AContenu, int32_t ACol)
{
  switch (ACol) {
    case ColonneServeurNom: return AContenu.Nom;
    case ColonneServeurNomDomaine: return AContenu.NomDomaine;
    case ColonneServeurPort: return std::to_string(AContenu.Port);
    case ColonneServeurDescription: return AContenu.Description;
    default: return {};
  }
}

// ---- The content ------------------------------------------------------------------------------

TContenuServeursADistance::TContenuServeursADistance(TTableAffServeurADistance* ATable, TEntiteAdministrableListeServeursADistance* AEntite,
                                                     const IPtr<IListeServeursAdministresADistance>& AListe, uint16_t APortParDefaut)
    : TBase(ATable, {}, false), FEntite(AEntite), FListe(AListe), FPortParDefaut(APortParDefaut)
{}

// Reads a row without its number, which the callers here do not need. They take false as "no
// server on this line" and do nothing.
bool TContenuServeursADistance::LireLigneServeur(int32_t ALigne, TypeAffServeurADistance& AContenu)
{
  uint32_t LNumero = 0;
  return LireLigne(ALigne, LNumero, AContenu);
}

std::string TContenuServeursADistance::GetTitreColonne(TListeSelec*, int32_t AColonne, TypeLigneTitre)
{
  switch (AColonne) {
    case ColonneServeurNom: return ContenuServeursADistance_RS_Nom.Texte();
    case ColonneServeurNomDomaine: return ContenuServeursADistance_RS_NomDomaine.Texte();
    case ColonneServeurPort: return ContenuServeursADistance_RS_Port.Texte();
    case ColonneServeurDescription: return ContenuServeursADistance_RS_Description.Texte();
    default: return {};
  }
}

// Only the port is prefilled, so the port cell of such a row opens on the default port.
void TContenuServeursADistance::PersonnaliserParametres(TypeAffServeurADistance& AContenu) { AContenu.Port = FPortParDefaut; }

// Edits ATexte in a box over the current cell. False, when there is no grid or the entry is not
// accepted, means that the caller must ignore the text.
bool TContenuServeursADistance::SaisirTexte(TListeSelec* AListe, int ALongueurMax, std::string& ATexte)
{
  TVarneListe* LGrille = AListe ? AListe->Grille() : nullptr;
  if (!LGrille)
    return false;
  TypeToucheDeValidation LTouche{};
  if (!EditerTexteCelluleSurPlace(LGrille, LGrille->GetRectEdition(), ALongueurMax, 0, &FiltreToucheRetourTabulation, LTouche, ATexte))
    return false;
  // Trimmed before the callers test for an empty text, so that a name made only of blanks is
  // refused like an empty one.
  ATexte = std::string(Trim(ATexte));
  return true;
}

// Edits one field of the row. Each case works on a copy of the text and assigns it only once it is
// accepted, so a cancelled or refused entry leaves AContenu as it was. Nothing is written to the
// server list here; ApresEditionCellule does that.
bool TContenuServeursADistance::EditerContenu(TListeSelec* AListe, TypeModeEditionSelec, int32_t ACol, int32_t&,
                                              TypeAffServeurADistance& AContenu)
{
  switch (ACol) {
    case ColonneServeurNom: {
      std::string LTexte = AContenu.Nom;
      if (!SaisirTexte(AListe, LongueurMaxNomServeur, LTexte) || LTexte.empty())
        return false;
      AContenu.Nom = LTexte;
      return true;
    }
    case ColonneServeurNomDomaine: {
      std::string LTexte = AContenu.NomDomaine;
      if (!SaisirTexte(AListe, LongueurMaxNomDomaineServeur, LTexte) || LTexte.empty())
        return false;
      AContenu.NomDomaine = LTexte;
      return true;
    }
    case ColonneServeurPort: {
      std::string LTexte = PortVersTexte(AContenu.Port);
      if (!SaisirTexte(AListe, LongueurMaxSaisiePort, LTexte) || LTexte.empty())
        return false;
      // A port the list forbids is refused here, in its box; reserved ports are taken silently.
      uint16_t LPort = 0;
      // Without a server list no port is forbidden, but the text must still pass as a port.
      if (!VerifierTextePortSaisi(LTexte, true, FListe ? FListe->GetPortsInterdits() : std::vector<uint16_t>{}, LPort, {}))
        return false;
      AContenu.Port = LPort;
      return true;
    }
    case ColonneServeurDescription: {
      std::string LTexte = AContenu.Description;
      // Unlike the other columns, an empty text is accepted: this is how a description is cleared.
      if (!SaisirTexte(AListe, LongueurMaxDescriptionServeur, LTexte))
        return false;
      AContenu.Description = LTexte;
      return true;
    }
    default: return false;
  }
}

void TContenuServeursADistance::ApresEditionCellule(uint32_t ANumero, const TypeAffServeurADistance& AContenu, int32_t ACol)
{
  if (!FListe)
    return;
  // Raised until the method is left, by whichever way: the list notifies its subscribers, and the
  // page would otherwise reload the rows in the middle of this edit.
  TDrapeauTemporaire LModification(FModificationEnCours);
  // Starts from the list's own entry and changes the edited field alone, so that whatever a row
  // does not carry is kept.
  TypeServeurAdministreADistance LServeur = FListe->GetServeur(AContenu.IdentifiantUnique);
  switch (ACol) {
    case ColonneServeurNom: LServeur.Nom = AContenu.Nom; break;
    case ColonneServeurNomDomaine: LServeur.AdresseServeur = AContenu.NomDomaine; break;
    case ColonneServeurPort: LServeur.PortServeur = AContenu.Port; break;
    case ColonneServeurDescription: LServeur.Description = AContenu.Description; break;
    // An unknown column leaves before anything is written.
    default: return;
  }
  // The list is written before the row: if it refuses by an exception, the row is not updated with
  // a value the list does not hold.
  FListe->ModifierServeur(AContenu.IdentifiantUnique, LServeur);
  ModifierContenu(AContenu, ANumero);
}

bool TContenuServeursADistance::AjouterContenu(const TypeAffServeurADistance& AContenu, uint32_t& ANumero)
{
  // Set at once, so that the caller does not read a stale number when there is no list.
  ANumero = 0;
  if (!FListe)
    return false;
  TDrapeauTemporaire LModification(FModificationEnCours);
  TypeServeurAdministreADistance LServeur;
  LServeur.Nom = AContenu.Nom;
  LServeur.AdresseServeur = AContenu.NomDomaine;
  LServeur.PortServeur = AContenu.Port;
  LServeur.Description = AContenu.Description;
  TypeAffServeurADistance LLigne = AContenu;
  // The list gives the new entry its identifier. The row needs it before it is added, or later
  // edits and the deletion could not find the entry; an exception here means that no row is added.
  LLigne.IdentifiantUnique = FListe->AjouterServeur(LServeur);
  return TBase::AjouterContenu(LLigne, ANumero);
}

// Allows the deletion of exactly one row that reads as a server, and gives its name as the
// message. Several rows, or a server without a name, are refused.
bool TContenuServeursADistance::AutoriserSuppression(TListeSelec*, const TypeLignesSelec& ALignes, std::string& AMessage)
{
  AMessage.clear();
  TypeAffServeurADistance LLigne;
  if (ALignes.Length() != 1 || !LireLigneServeur(ALignes[0], LLigne))
    return false;
  AMessage = LLigne.Nom;
  return !AMessage.empty();
}

void TContenuServeursADistance::SupprimerLignes(TListeSelec* AListe, const TypeLignesSelec& ALignes)
{
  TypeAffServeurADistance LLigne;
  // Only the first line is deleted. The ways in match this: AutoriserSuppression accepts a single
  // line, and the context menu has commands only for a single line.
  if (!FListe || ALignes.Length() == 0 || !LireLigneServeur(ALignes[0], LLigne))
    return;
  if (DemanderConfirmation(ContenuServeursADistance_RS_ConfirmezSuppressionDuServeurAdministreADistance.Texte(), "") != mrYes)
    return;
  {
    // The flag is up for the removal alone. As the page ignores the notification meanwhile, the
    // table is refilled by hand just after.
    TDrapeauTemporaire LModification(FModificationEnCours);
    FListe->SupprimerServeur(LLigne.IdentifiantUnique);
  }
  GetTable()->Remplir();
  // Without a list control the table is still right; only the redraw is left to the caller.
  if (AListe)
    (void)AListe->Actualiser(true);
}

// Turns the cancellation raised by a refused write into a warning that the name is already used.
// Any other exception gets false and is left to the caller.
bool TContenuServeursADistance::TraiterException(int32_t, const std::exception& AException)
{
  if (!dynamic_cast<const EResultatAnnulation*>(&AException))
    return false;
  (void)AfficherAvertissementAvecTitre(ContenuServeursADistance_RS_NomDejaUtilise.Texte(), ChainesStd_RS_CreationImpossible.Texte());
  return true;
}

// ---- The page ---------------------------------------------------------------------------------

TFrameASListeServeursADistance::TFrameASListeServeursADistance(TComponent* AOwner, TEntiteAdministrableListeServeursADistance* AEntite,
                                                               uint16_t APortParDefaut, const std::string& ATitreListe,
                                                               const std::string& ALibelleLigneCreation)
    : TVnSkinFrame(AOwner),
      FEntite(AEntite),
      FPortParDefaut(APortParDefaut),
      FTitreListe(ATitreListe),
      FLibelleLigneCreation(ALibelleLigneCreation)
{}

TFrameASListeServeursADistance::~TFrameASListeServeursADistance()
{
  // After BeforeDestruction both steps find null and do nothing; they matter when the object goes
  // without it.
  Desabonner();
  delete FContenu;
}

// A borrowed pointer that holds no reference: use it at once and do not store it. Null when the
// page has no entity.
IListeServeursAdministresADistance* TFrameASListeServeursADistance::Liste() const
{
  return FEntite ? FEntite->GetListeServeurs().get() : nullptr;
}

void TFrameASListeServeursADistance::ConstruireFrame()
{
  // Scales the 96 DPI constants to the page's current resolution: at 144 DPI the width of 700
  // becomes 1050.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameASListeServeursADistance");
  SetBounds(0, 0, D(LargeurFrame), D(HauteurFrame));

  FPanelPrincipal = CreerPanneauNu(this, this, "PanelPrincipal", alClient);
  FPanelPrincipal->Padding().Definir(D(BordPanelPrincipal), D(BordPanelPrincipal), D(BordPanelPrincipal), D(BordPanelPrincipal));
  // Connected before the list control exists, so PanelPrincipalResize has to cope with a null
  // FListeSelec.
  FPanelPrincipal->OnResize = TNotifyEvent(this, &TFrameASListeServeursADistance::PanelPrincipalResize);

  FPanelTitreListe = Creer<TVnPanelTitre>(this);
  FPanelTitreListe->SetName("PanelTitreListe");
  FPanelTitreListe->SetAlign(alTop);
  FPanelTitreListe->SetNiveauTitre(TT_Secondaire);
  // An empty title or creation label stands for the page's default text.
  FPanelTitreListe->SetCaption(FTitreListe.empty() ? FrameAS_ListeServeursADistance_RS_TitreListe.Texte() : FTitreListe);
  FPanelTitreListe->SetParent(FPanelPrincipal);

  FPanelBouton = CreerPanneauNu(this, FPanelPrincipal, "PanelBouton", alBottom);
  FPanelBouton->SetHeight(D(HauteurPanelBouton));
  FBtnAdministrer = Creer<TVnButton>(this);
  FBtnAdministrer->SetName("BtnAdministrer");
  FBtnAdministrer->SetCaption(FrameAS_ListeServeursADistance_RS_Administrer.Texte());
  // The button fills its panel between the margins: 36 - 2 * 6 leaves a height of 24 at 96 DPI.
  FBtnAdministrer->SetBounds(D(MargeBouton), D(MargeBouton), D(LargeurBoutonAdministrer), D(HauteurPanelBouton - 2 * MargeBouton));
  // Disabled until SurChangementSelection sees exactly one selected row.
  FBtnAdministrer->SetEnabled(false);
  FBtnAdministrer->OnClick = TNotifyEvent(this, &TFrameASListeServeursADistance::BtnAdministrerClick);
  FBtnAdministrer->SetParent(FPanelBouton);

  FPanelListe = CreerPanneauNu(this, FPanelPrincipal, "PanelListe", alClient);

  // The list, once the frame stands.
  SetAlign(alClient);
  FListeSelec = TListeSelec::CreateIntegree(this, this);
  FListeSelec->SetName("ListeServeursADistance");
  FListeSelec->SetAlign(alClient);
  FListeSelec->SetParent(FPanelListe);
  FListeSelec->SetNombreLignesFixes(1);
  FListeSelec->DefinirColonnes({ColonneServeurNom, ColonneServeurNomDomaine, ColonneServeurPort, ColonneServeurDescription},
                               {-200, -150, -50, -250});
  // Two sets of columns: all four, and a shorter one without the description.
  FListeSelec->DefinirEnsemblesColonnes({ColonneServeurNom, ColonneServeurNomDomaine, ColonneServeurPort, ColonneServeurDescription},
                                        {ColonneServeurNom, ColonneServeurNomDomaine, ColonneServeurPort});
  const std::string LLibelle = FLibelleLigneCreation.empty() ? FrameAS_ListeServeursADistance_RS_Cliquez.Texte() : FLibelleLigneCreation;
  FListeSelec->FLibelleNouveauCourt = LLibelle;
  FListeSelec->FLibelleNouveauLong = LLibelle;
  FListeSelec->SetProcMenuContextuel([this](TPopupMenu* AMenu, TListeSelec* AListe, const TypeLignesSelec& ALignes) {
    InitialiserPopupMenuListeServeurs(AMenu, AListe, ALignes);
  });
  FListeSelec->SetAvecBoutonExportCSV(false);
}

// The rows are loaded before the subscription, so the first notification finds a content to
// reload. The controls must be built by then: Actualiser does nothing without the list control.
void TFrameASListeServeursADistance::AfterConstruction()
{
  TVnSkinFrame::AfterConstruction();
  Actualiser();
  if (IListeServeursAdministresADistance* LListe = Liste()) {
    // The invoker is kept in a field so that Desabonner leaves the very one that was joined,
    // without asking the entity again.
    FAbonnementListe = LListe->GetInvocateurAbonnes();
    if (FAbonnementListe)
      FAbonnementListe->Abonner(IPtr<IInterface>(static_cast<IAbonneListeServeursAdministresADistance*>(this)), false);
  }
}

// May be called repeatedly: the field is cleared, so a second call does nothing. The cast has to
// match the one used to subscribe, or another pointer would be presented.
void TFrameASListeServeursADistance::Desabonner()
{
  if (FAbonnementListe)
    FAbonnementListe->Desabonner(IPtr<IInterface>(static_cast<IAbonneListeServeursAdministresADistance*>(this)));
  FAbonnementListe = nullptr;
}

// Unsubscribes first, so that a change in the list cannot reach a page being taken apart. The
// content is then taken back from the list control, which is freed before the page deletes that
// content itself.
void TFrameASListeServeursADistance::BeforeDestruction()
{
  Desabonner();
  // The list goes before its content: it still asks the content while it closes.
  if (FListeSelec) {
    (void)FListeSelec->ExtraireContenu();
    FListeSelec->SetParent(nullptr);
    FListeSelec->Free();
    FListeSelec = nullptr;
  }
  delete FContenu;
  FContenu = nullptr;
  TVnSkinFrame::BeforeDestruction();
}

void TFrameASListeServeursADistance::Actualiser()
{
  // The flag stops a refresh that would start from within this one.
  if (!FListeSelec || FEnActualisation)
    return;
  TDrapeauTemporaire LActualisation(FEnActualisation);
  // The first call makes the table and the content; later calls keep them and only reload the
  // rows, so the content given to the list control stays the same object.
  if (!FContenu) {
    auto* LTable = new TTableAffServeurADistance(FEntite, FEntite ? FEntite->GetListeServeurs() : nullptr);
    FContenu = new TContenuServeursADistance(LTable, FEntite, FEntite ? FEntite->GetListeServeurs() : nullptr, FPortParDefaut);
    // Filled before the content is handed over, so that the list control has its rows from its
    // first display.
    LTable->Remplir();
    (void)FListeSelec->SetContenu(FContenu, {cSelecAvecLigneNouveau, cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome});
  } else {
    FContenu->GetTable()->Remplir();
    (void)FListeSelec->Actualiser(true);
  }
  // The reload may have changed the selection, and the button depends on it.
  SurChangementSelection(FListeSelec);
}

void TFrameASListeServeursADistance::PanelPrincipalResize(TObject*)
{
  if (!FListeSelec)
    return;
  const int32_t LHauteur = FPanelPrincipal->GetHeight() - FListeSelec->GetTop() - MargeListe;
  // The same value as minimum and maximum pins the height of the list control.
  FListeSelec->SetHauteurMin(LHauteur);
  FListeSelec->SetHauteurMax(LHauteur);
  FListeSelec->SetWidth(FPanelPrincipal->GetWidth() - MargeListe);
}

// True only when one row alone is selected and it reads as a server.
bool TFrameASListeServeursADistance::LigneSelectionnee(TypeAffServeurADistance& AContenu)
{
  if (!FListeSelec || !FContenu)
    return false;
  const TypeLignesSelec LLignes = FListeSelec->GetLignesSelectionnees();
  return LLignes.Length() == 1 && FContenu->LireLigneServeur(LLignes[0], AContenu);
}

// Looks only at the number of selected rows. One that is not a server enables the button too, but
// Administrer then finds no server and does nothing.
void TFrameASListeServeursADistance::SurChangementSelection(IListeSelec*)
{
  if (FBtnAdministrer && FListeSelec)
    FBtnAdministrer->SetEnabled(FListeSelec->GetLignesSelectionnees().Length() == 1);
}

// The page does not open the server itself: it asks the subscribers of the entity's invoker to
// switch to that identifier. Without an invoker the request is dropped.
void TFrameASListeServeursADistance::Administrer()
{
  TypeAffServeurADistance LLigne;
  if (!FEntite || !LigneSelectionnee(LLigne))
    return;
  if (IPtr<TObjInvocateurMultipleInterface> LInvocateur = FEntite->GetInvocateurDemandesAction())
    LInvocateur->Invocateur<IAbonneDemandeActionSurEntiteAdministrable>()->BasculerVers(LLigne.IdentifiantUnique);
}

void TFrameASListeServeursADistance::BtnAdministrerClick(TObject*) { Administrer(); }

void TFrameASListeServeursADistance::MenuAdministrerClick(TObject*) { Administrer(); }

// Goes straight to SupprimerLignes, which asks for the confirmation itself.
void TFrameASListeServeursADistance::MenuSupprimerClick(TObject*)
{
  if (!FListeSelec || !FContenu)
    return;
  FContenu->SupprimerLignes(FListeSelec, FListeSelec->GetLignesSelectionnees());
  (void)FListeSelec->Actualiser(true);
}

void TFrameASListeServeursADistance::InitialiserPopupMenuListeServeurs(TPopupMenu* AMenu, TListeSelec*, const TypeLignesSelec& ALignes)
{
  if (!AMenu)
    return;
  // The menu is built anew at each call, so the former items go first; it stays empty unless
  // exactly one server is concerned.
  AMenu->Items()->Clear();
  TypeAffServeurADistance LLigne;
  if (ALignes.Length() != 1 || !FContenu || !FContenu->LireLigneServeur(ALignes[0], LLigne))
    return;
  // Makes one visible, enabled item whose click runs a method of the page; the menu owns it.
  const auto Ajouter = [&](const std::string& ACaption, void (TFrameASListeServeursADistance::*AClic)(TObject*)) {
    auto* LItem = Creer<TMenuItem>(AMenu);
    LItem->SetCaption(ACaption);
    LItem->SetVisible(true);
    LItem->SetEnabled(true);
    LItem->OnClick = TNotifyEvent(this, AClic);
    AMenu->Items()->Add(LItem);
  };
  Ajouter(FrameAS_ListeServeursADistance_RS_Administrer.Texte(), &TFrameASListeServeursADistance::MenuAdministrerClick);
  Ajouter(FrameAS_ListeServeursADistance_RS_SupprimerServeurAdministre.Texte(), &TFrameASListeServeursADistance::MenuSupprimerClick);
}

// A change the page made itself is already on screen; one from elsewhere (the new identifier of
// an entry whose address or port changed, another screen) reloads the rows.
void TFrameASListeServeursADistance::SurAjoutServeurAdministreADistance(const std::string&)
{
  // During an entry a reload would replace the rows under the open edit box, so none is done.
  // Without a content the page has no rows yet to reload.
  if (FContenu && !FContenu->ModificationEnCours() && !TSingletonGestionSaisies::EstEnSaisie())
    Actualiser();
}

void TFrameASListeServeursADistance::SurModificationServeurAdministreADistance(const std::string& AIdentifiant)
{
  // The identifier is not used: additions, changes and deletions all reload the whole table under
  // the same conditions.
  SurAjoutServeurAdministreADistance(AIdentifiant);
}

void TFrameASListeServeursADistance::SurSuppressionServeurAdministreADistance(const std::string& AIdentifiant)
{
  SurAjoutServeurAdministreADistance(AIdentifiant);
}

// ---- The page instanciator ----------------------------------------------------------------------

TInstanciateurFrameASListeServeursADistance::TInstanciateurFrameASListeServeursADistance(
  TEntiteAdministrableListeServeursADistance* AEntite, uint16_t APortParDefaut, const std::string& ATitreListe,
  const std::string& ALibelleLigneCreation)
    : TInstanciateurFrameAS(AEntite), FPortParDefaut(APortParDefaut), FTitreListe(ATitreListe), FLibelleLigneCreation(ALibelleLigneCreation)
{}

TControl* TInstanciateurFrameASListeServeursADistance::CreerFrame(TComponent* AOwner)
{
  // A static cast is enough, since the constructor accepts only this type of entity. A null entity
  // passes through and gives a page without servers.
  return Creer<TFrameASListeServeursADistance>(AOwner, static_cast<TEntiteAdministrableListeServeursADistance*>(FEntite), FPortParDefaut,
                                               FTitreListe, FLibelleLigneCreation);
}
