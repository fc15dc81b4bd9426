// The connected-users list on the headless window back end, over a server-information service
// and an action of the test: the console's own row, the disconnections and their questions, the
// information requests, the grouping by user kind, the items offered without the server's
// service, and the sharing of the width.
#include "AdminServeur/Application/FrameUtilisateurConnecte.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Application/GenerationHebergementEssai.h"
#include "tests/AdminServeur/Application/ListeUtilisateursConnectesEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Identifiers of the seven connections SetUp creates. RangDe and Session look rows up by these
// numbers, so a test that adds connections must take free ones, as the one using 8 to 11 does.
constexpr uint8_t Console = 1, Martin = 2, Durand = 3, Relais = 4, Bernard = 5, Petit = 6, ServeurHttp = 7;

// Gives SetUp and the single-row test the same relay. The gateway identifier set here must differ
// between two relays, so a test that wants a second one changes it on its copy.
TypeAffUtilisateurConnecte RelaisEssai()
{
  TypeAffUtilisateurConnecte R = ConnexionEssai(Relais, GAI_Relais, "RELAIS-1 :10.0.0.2", "", 0);
  R.IdentifiantPasserelle = TGUID{0x2000u, 0, 0, {0, 0, 0, 0, 0, 0, 0, Relais}};
  return R;
}

// The frame takes its rows from Service, sends its commands to Action and puts its questions to
// Messages. Tests fill the first and compare what the other two recorded. SetUp does not build the
// frame: each test calls Construire, after any change to Service->Connexions that the list should
// show from the start.
class FrameUtilisateurConnecteEssai : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    const TypeAffUtilisateurConnecte R = RelaisEssai();
    // The order matters to the tests: index 0 is the console, whose session becomes the current
    // one below, and indexes 1 and 2 are reached directly by the test of the hints.
    Service->Connexions = {
      ConnexionEssai(Console, GAI_AdminServeurDonnees, "PC-ADMIN :10.0.0.1", "Console d'administration", 0),
      ConnexionEssai(Martin, GAI_Client, "PC12 :10.0.0.4", "Martin Claire", 1),
      ConnexionEssai(Durand, GAI_Client, "SALLE-B :10.0.0.7", "Durand Paul", 2),
      R,
      DerriereRelais(ConnexionEssai(Bernard, GAI_Client, "PORTABLE-3", "Bernard Léa", 1), R),
      DerriereRelais(ConnexionEssai(Petit, GAI_Client, "CDI-2", "Petit Hugo", 2), R),
      ConnexionEssai(ServeurHttp, GAI_ServeurHttp, "SRV-WEB :10.0.0.9", "", 0),
    };
    Action->Service = Service.get();
    // Declares the console's session to be the current one. This is what makes its row uneditable
    // and keeps it out of the disconnections.
    Action->SessionCourante = Service->Connexions[0].IdSession;
    // Held through a pointer so that TearDown can end the registration at a chosen moment, after
    // the frame is freed and before the form goes.
    FInscription = std::make_unique<TMessagesGenerationInstalles>(Messages);
  }
  void TearDown() override
  {
    if (FFrame)
      FFrame->Free();
    FFrame = nullptr;
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Builds the frame on the form, by default with both the service and the action. Passing false
  // for AAvecService gives it a null service, the case where the list stays empty.
  TFrameUtilisateurConnecte* Construire(bool AAvecService = true, bool AAvecAction = true)
  {
    FFrame = Creer<TFrameUtilisateurConnecte>(FFiche, AAvecService ? IPtr<IServiceInfosServeur>(Service.get()) : nullptr);
    FFrame->SetBounds(0, 0, 760, 400);
    FFrame->SetParent(FFiche);
    if (AAvecAction)
      FFrame->DefinirAction(IPtr<IActionAffichageUtilisateurConnecte>(Action.get()));
    // Lets the messages posted during the construction run, so that a test starts from a settled
    // list.
    Application->ProcessMessages();
    return FFrame;
  }
  TVnSkinListe* Liste() const { return FFrame->ListeConnections(); }
  // RowCount includes the heading rows, which are taken off to count data rows only.
  int32_t NombreLignes() const { return Liste()->RowCount() - Liste()->FixedRows(); }
  // The data row of the ordinary row of that connection; 0 when the list does not show it.
  int32_t RangDe(uint8_t AIdent) const
  {
    // Ranks start at 1, which leaves 0 free for "not shown". Group rows are skipped by their kind,
    // so with the connections of SetUp the relay, present only as the group row above its clients,
    // gives 0.
    for (int32_t i = 1; i <= NombreLignes(); ++i)
      if (const TypeAffUtilisateurConnecte* L = FFrame->LigneAuRang(i); L && L->IdentUtilisateur == AIdent && L->GenreCumul == gcuc_aucun)
        return i;
    return 0;
  }
  void Selectionner(std::initializer_list<uint8_t> AIdents)
  {
    // Starts from nothing, so the selection is exactly the rows asked for.
    Liste()->ViderSelection();
    for (uint8_t i : AIdents) {
      // Ranks are looked up anew each time, since a disconnection or a regrouping moves the rows.
      // A failure here leaves this helper only; the calling test goes on.
      ASSERT_NE(RangDe(i), 0) << int(i);
      (void)Liste()->SelectionnerLigne(static_cast<uint32_t>(RangDe(i)));
    }
  }
  TGUID Session(uint8_t AIdent) const
  {
    // Searches the service's connections and not the displayed rows. Tests that disconnect
    // somebody take the session beforehand, because afterwards the connection can no longer be
    // looked up; an unknown identifier gives an empty GUID.
    for (const TypeAffUtilisateurConnecte& C : Service->Connexions)
      if (C.IdentUtilisateur == AIdent)
        return C.IdSession;
    return {};
  }
  // The items of the pop-up menu as "caption" or "caption (inactif)".
  std::vector<std::string> ElementsMenu()
  {
    // Nothing opens the menu in most tests, so it is rebuilt here for the current selection. After
    // this call a test may pick an item by its index and click it.
    FFrame->ReconstruireMenu();
    std::vector<std::string> L;
    TMenuItem* LRacine = FFrame->MenuListe()->Items();
    for (int i = 0; i < LRacine->Count(); ++i)
      L.push_back(LRacine->Items(i)->GetCaption() + (LRacine->Items(i)->GetEnabled() ? "" : " (inactif)"));
    return L;
  }
  // A pixel of the list as the form's back buffer shows it, as $BBGGRR.
  TColor Pixel(TPoint APoint)
  {
    cairo_surface_t* LTampon = TamponFenetre(FFiche->Handle());
    // Cairo requires pending drawing to be flushed before the pixels of an image surface are read
    // directly.
    cairo_surface_flush(LTampon);
    // The list's point and the form's origin are both taken to screen coordinates, and their
    // difference is the position in the form's buffer. With the origin at (100, 50) and the point
    // at (130, 90), the pixel is in column 30 of row 40.
    const TPoint LFiche = ClientToScreen(FFiche->Handle(), TPoint{0, 0});
    const TPoint LEcran = Liste()->Grille()->ClientToScreen(APoint);
    // The stride is in bytes, so the row is found on a byte pointer. The column is applied
    // afterwards on 32-bit pixels.
    const uint8_t* LLigne = cairo_image_surface_get_data(LTampon) + (LEcran.Y - LFiche.Y) * cairo_image_surface_get_stride(LTampon);
    const uint32_t p = reinterpret_cast<const uint32_t*>(LLigne)[LEcran.X - LFiche.X];
    // Swaps red and blue to get the order of TColor: the pixel 0x112233 becomes 0x332211. The top
    // byte of the pixel is dropped.
    return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
  }

  IPtr<TServiceInfosListeEssai> Service{Creer<TServiceInfosListeEssai>()};
  IPtr<TActionListeEssai> Action{Creer<TActionListeEssai>()};
  IPtr<TMessagesGenerationEssai> Messages{Creer<TMessagesGenerationEssai>()};
  TFrameUtilisateurConnecte* FFrame = nullptr;
  std::unique_ptr<TMessagesGenerationInstalles> FInscription;
};

const std::string QuestionPlusieurs = "Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?";
}  // namespace

TEST_F(FrameUtilisateurConnecteEssai, ColonnesBoutonsEtTrisDeDepart)
{
  Construire();
  std::vector<std::string> LNoms;
  // Column numbers start at 1, like the ranks of the data rows.
  for (int32_t i = 1; i <= Liste()->NombreColonnes(); ++i)
    LNoms.push_back(Liste()->NomColonneAffichee(i));
  EXPECT_EQ(LNoms, (std::vector<std::string>{"TCUC_Poste", "TCUC_EtatCnx", "TCUC_Mode", "TCUC_NomUtil", "TCUC_Base", "TCUC_DureeCnx"}));
  EXPECT_EQ(Liste()->GetName(), "ListeConnections");
  EXPECT_TRUE(Liste()->GetKltOptions().Contient(AvecMultiSelec));
  EXPECT_TRUE(Liste()->GetKltOptions().Contient(AvecSuppression));
  EXPECT_TRUE(Liste()->GetAvecBoutonRecherche());
  EXPECT_TRUE(Liste()->GetAvecBoutonFamilles());
  EXPECT_FALSE(Liste()->GetAvecBoutonExportCSV());
  EXPECT_EQ(Liste()->GetBoutonInterne(bCumulEnListe)->HintNonEnfonce, "Ordonner par mode de connexion");
  EXPECT_EQ(Liste()->GetNomColonneTri(1), "TCUC_Poste");
  EXPECT_EQ(Liste()->GetNomColonneTri(2), "TCUC_NomUtil");
  EXPECT_EQ(Liste()->GetNombreTris(), 2);
  // Six ordinary rows and the relay's group row above its two clients.
  EXPECT_EQ(NombreLignes(), 7);
  EXPECT_EQ(FFrame->IdSessionCourante(), Session(Console));

  // The application column comes with its service, second; the versions with it.
  FFrame->DefinirGestionColonneApplication(IPtr<IGestionColonneApplication>(Creer<TGestionColonneApplicationHLV>()));
  EXPECT_EQ(Liste()->NomColonneAffichee(2), "TCUC_Appli");
  EXPECT_TRUE(FFrame->Table()->GetAvecVersions());
  // The insertion pushes the columns after the first one place to the right, but the first sort
  // must still be on the same column.
  EXPECT_EQ(Liste()->GetNomColonneTri(1), "TCUC_Poste");
}

TEST_F(FrameUtilisateurConnecteEssai, LaLigneDeLaConsoleNEstPasModifiableEtSonElementEstInactif)
{
  Construire();
  // The colours are read from the form's buffer, so the list has to be painted before any pixel is
  // looked at.
  FFiche->Repaint();
  Application->ProcessMessages();
  TVarneListe* g = Liste()->Grille();
  const auto Fond = [&](uint8_t AIdent) {
    // Turns a data rank, counted from 1, into a grid row, counted from 0 with the headings
    // included: with one heading row, rank 1 is grid row 1.
    const int32_t LRow = RangDe(AIdent) + Liste()->FixedRows() - 1;
    // The column is searched by name among the displayed ones, so the check does not depend on its
    // position.
    int32_t LCol = 0;
    while (LCol < g->ColCount() && !(g->ColonneAffichee(LCol) && g->ColonneAffichee(LCol)->Nom == "TCUC_Base"))
      ++LCol;
    const TRect r = g->CellRect(LCol, LRow);
    // Samples close to the right edge of the cell, at mid-height, to get the background colour and
    // not that of a text.
    return Pixel({r.Right - 4, (r.Top + r.Bottom) / 2});
  };
  // A row's shade depends on its place in the list, which the sort decides. The colour is
  // therefore accepted if it matches either alternate shade or the plain one, with or without the
  // uneditable state.
  const auto Parmi = [&](TColor c, bool ANonModifiable) {
    for (TKltDrawState a : {gdAlternate1, gdAlternate2})
      if (c == Liste()->CouleurEtatCellule(ANonModifiable ? TListKltDrawState{gdNotEditable, a} : TListKltDrawState{a}))
        return true;
    return c == Liste()->CouleurEtatCellule(ANonModifiable ? TListKltDrawState{gdNotEditable} : TListKltDrawState{});
  };
  // Guards the three checks that follow: if the uneditable shade were equal to the ordinary one,
  // they could not tell the rows apart.
  ASSERT_NE(Liste()->CouleurEtatCellule({gdNotEditable, gdAlternate1}), Liste()->CouleurEtatCellule({gdAlternate1}));
  EXPECT_TRUE(Parmi(Fond(Console), true));
  EXPECT_TRUE(Parmi(Fond(Martin), false));
  EXPECT_TRUE(Parmi(Fond(Durand), false));

  Selectionner({Console});
  EXPECT_EQ(
    ElementsMenu(),
    (std::vector<std::string>{"Déconnecter l'utilisateur Console d'administration (inactif)", "Demander infos clients sélectionnés"}));
  // The Delete key of the list asks nothing either.
  Liste()->SurSuppression(Liste());
  EXPECT_TRUE(Messages->Boites.empty());
  EXPECT_TRUE(Action->Deconnexions.empty());
}

TEST_F(FrameUtilisateurConnecteEssai, TroisLignesDontLaSienneUneQuestionEtDeuxDeconnexions)
{
  Construire();
  // From the last selected row to the first, the console's own left out.
  const TGUID LDernier = RangDe(Martin) > RangDe(Durand) ? Session(Martin) : Session(Durand);
  // Both sessions are taken before the loop, while the rows still exist. The ranks are compared
  // because the sort, not the order of the connections, decides which of the two comes last.
  const TGUID LPremier = RangDe(Martin) > RangDe(Durand) ? Session(Durand) : Session(Martin);
  // The refusal comes first and the acceptance second. Deconnexions is not cleared between them,
  // so the two entries expected after the loop also prove that answering no disconnected nobody.
  for (int32_t LReponse : {mrNo, mrYes}) {
    SCOPED_TRACE(LReponse);
    Messages->Boites.clear();
    Messages->Reponses = {LReponse};
    Selectionner({Martin, Console, Durand});
    EXPECT_EQ(ElementsMenu(),
              (std::vector<std::string>{"Déconnecter les utilisateurs sélectionnés", "Demander infos clients sélectionnés"}));
    // The menu item, as the user chooses it.
    TMenuItem* LItem = FFrame->MenuListe()->Items()->Items(0);
    LItem->Click();
    // One question for the whole selection, not one for each row.
    ASSERT_EQ(Messages->Boites.size(), 1u);
    EXPECT_EQ(Messages->Boites[0], std::to_string(gmConfirmation) + "||" + QuestionPlusieurs);
  }
  ASSERT_EQ(Action->Deconnexions.size(), 2u);
  EXPECT_EQ(Action->Deconnexions[0], LDernier);
  EXPECT_EQ(Action->Deconnexions[1], LPremier);
  EXPECT_EQ(Action->Modes,
            (std::vector<TypeModeDeconnexionApplicatif>{MDA_DeconnexionParAdministrateur, MDA_DeconnexionParAdministrateur}));
  // Each disconnection refreshed the list: both are gone, the console stays.
  EXPECT_EQ(RangDe(Martin), 0);
  EXPECT_EQ(RangDe(Durand), 0);
  EXPECT_NE(RangDe(Console), 0);
  // Seven rows at the start, less the two disconnected.
  EXPECT_EQ(NombreLignes(), 5);
}

TEST_F(FrameUtilisateurConnecteEssai, UneLigneSeuleSelonLeGenreDeLApplication)
{
  TypeAffUtilisateurConnecte LWeb = ConnexionEssai(8, GAI_ServiceWeb, "SRV-WS", "Service", 0);
  TypeAffUtilisateurConnecte LData = ConnexionEssai(9, GAI_ClientEchangeData, "SRV-DATA", "Échanges", 0);
  TypeAffUtilisateurConnecte LSurveillant = ConnexionEssai(10, GAI_Surveillant, "PC-SURV", "Surveillance", 0);
  TypeAffUtilisateurConnecte LRelaisSeul = RelaisEssai();
  // The copy gets its own identifier, session and gateway, so that it is another relay with no
  // client behind it. It is then an ordinary row that can be selected and disconnected, unlike the
  // relay of SetUp.
  LRelaisSeul.IdentUtilisateur = 11;
  LRelaisSeul.IdSession.D1 = 0x1011;
  LRelaisSeul.IdentifiantPasserelle.D1 = 0x2011;
  Service->Connexions.insert(Service->Connexions.end(), {LWeb, LData, LSurveillant, LRelaisSeul});
  Construire();
  struct TCas
  {
    uint8_t Ident;
    std::string Element;  // the menu's first item
    std::string Question;  // empty: nothing asked, nothing done
  };
  // Reads the name as the list displays it. The HTTP server's connection has an empty user name in
  // the test data, so the text expected in its menu item has to come from the row.
  const auto Utilisateur = [&](uint8_t AIdent) { return FFrame->LigneAuRang(RangDe(AIdent))->StrAffiche[TCUC_NomUtil]; };
  const TCas LCas[] = {
    {Martin, "Déconnecter l'utilisateur Martin Claire", "Voulez-vous vraiment déconnecter l'utilisateur 'Martin Claire' ?"},
    {11, "Déconnecter le Relais (aucune connexion)", "Voulez-vous vraiment déconnecter le Relais ?"},
    {ServeurHttp, "Déconnecter " + Utilisateur(ServeurHttp), "Voulez-vous vraiment déconnecter le Serveur HTTP ?"},
    {8, "Déconnecter l'utilisateur Service", "Voulez-vous vraiment déconnecter le Service Web ?"},
    {9, "Déconnecter l'utilisateur Échanges", "Voulez-vous vraiment déconnecter le BREVANE Sorvel.data ?"},
    // A kind without a question: its item cannot be chosen, and the Delete key does nothing.
    {10, "Déconnecter l'utilisateur Surveillance (inactif)", ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Element);
    Messages->Boites.clear();
    Action->Deconnexions.clear();
    // Taken before the disconnection, which removes the connection that Session would look for.
    const TGUID LSession = Session(C.Ident);
    Selectionner({C.Ident});
    EXPECT_EQ(ElementsMenu().at(0), C.Element);
    // Called directly and not through the menu item, so that the kind without a question is
    // refused by the method itself and not only by its disabled item. No reply is queued in this
    // test: the disconnections expected below rely on the default answer of the message double.
    FFrame->DeconnecterSelection();
    if (C.Question.empty()) {
      EXPECT_TRUE(Messages->Boites.empty());
      EXPECT_TRUE(Action->Deconnexions.empty());
    } else {
      ASSERT_EQ(Messages->Boites.size(), 1u);
      EXPECT_EQ(Messages->Boites[0], std::to_string(gmConfirmation) + "||" + C.Question);
      EXPECT_EQ(Action->Deconnexions, std::vector<TGUID>{LSession});
    }
  }
}

TEST_F(FrameUtilisateurConnecteEssai, LeNomDuPosteEnvoyeAvecLaDemandeDInfos)
{
  struct TCas
  {
    std::string Poste, Nom;
  };
  // With the colon at character p, from the third on, the first p - 2 characters are kept: "PC12
  // :" has it sixth and keeps four. The character before the colon goes whatever it is, which is
  // why "AB:" leaves "A". With the colon earlier or absent, the text is returned whole.
  const TCas LCas[] = {
    {"PC12 :10.0.0.4", "PC12"},  // the blank before the colon goes
    {"A:10.0.0.4", "A:10.0.0.4"},  // colon at the second character: the whole text
    {":10.0.0.4", ":10.0.0.4"},   {"AB:10.0.0.4", "A"},  // colon at the third character
    {"ÉT :10.0.0.4", "ÉT"},  // characters, not bytes
    {"É:10.0.0.4", "É:10.0.0.4"}, {"SALLE-B", "SALLE-B"}, {"", ""},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(NomPosteDeTexte(C.Poste), C.Nom) << C.Poste;

  Construire();
  Selectionner({Durand, Bernard});
  ASSERT_EQ(ElementsMenu().size(), 2u);
  // Item 0 is the disconnection and item 1 the information request; the size checked just above
  // makes this index valid.
  FFrame->MenuListe()->Items()->Items(1)->Click();
  // Both rows travel in a single request.
  ASSERT_EQ(Action->Demandes.size(), 1u);
  const TypeSessionsClients& LDemande = Action->Demandes[0];
  ASSERT_EQ(LDemande.size(), 2u);
  // In the order of the selection, which is the list's.
  const bool LDurandDAbord = RangDe(Durand) < RangDe(Bernard);
  EXPECT_EQ(LDemande[LDurandDAbord ? 0 : 1].IdSession, Session(Durand));
  EXPECT_EQ(LDemande[LDurandDAbord ? 0 : 1].NomPoste, "SALLE-B");
  EXPECT_EQ(LDemande[LDurandDAbord ? 1 : 0].NomPoste, "PORTABLE-3");
}

TEST_F(FrameUtilisateurConnecteEssai, OrdonnerParModeDeConnexion)
{
  Construire();
  const auto Compter = [&](TypeGenreCumulUtilisateurConnecte AGenre) {
    int n = 0;
    for (int32_t i = 1; i <= NombreLignes(); ++i)
      n += FFrame->LigneAuRang(i)->GenreCumul == AGenre;
    return n;
  };
  EXPECT_EQ(Compter(gcuc_mode), 0);
  EXPECT_EQ(Compter(gcuc_relais), 1);
  Selectionner({Martin});

  TVnSkinListeBoutonImage* LBouton = Liste()->GetBoutonInterne(bCumulEnListe);
  // Changes the button's state without a click, so the handler of the click is called by hand on
  // the next line.
  LBouton->SetEnfonceSansClic(true);
  Liste()->OnBoutonFamillesClick(Liste());
  EXPECT_TRUE(FFrame->Table()->GetOrdonnerParMode());
  // The row selected before the switch must not stay selected once the rows are regrouped.
  EXPECT_EQ(Liste()->NombreLignesSelectionnees(), 0);
  // User-kind rows at the first level, the relay under each kind that has clients behind it.
  EXPECT_EQ(FFrame->LigneAuRang(1)->GenreCumul, gcuc_mode);
  // The connections of SetUp carry three values as last argument of ConnexionEssai: 0, 1 and 2,
  // hence three rows of this kind. Bernard has 1 and Petit has 2 behind the same relay, so that
  // relay appears twice.
  EXPECT_EQ(Compter(gcuc_mode), 3);
  ASSERT_EQ(Compter(gcuc_relais), 2);
  for (int32_t i = 1; i <= NombreLignes(); ++i) {
    const TypeAffUtilisateurConnecte* L = FFrame->LigneAuRang(i);
    if (L->GenreCumul == gcuc_mode)
      EXPECT_EQ(L->Pere, 0u);
    else {
      TypeAffUtilisateurConnecte* LPere = nullptr;
      ASSERT_TRUE(FFrame->Table()->TrouverArticle(L->Pere, LPere)) << i;
      // A direct connection or a relay's group row hangs under a user kind; a client behind a
      // relay hangs under the relay's row. Martin's parent is thus a gcuc_mode row and Bernard's a
      // gcuc_relais row.
      EXPECT_EQ(LPere->GenreCumul, L->ConnexionDirecte || L->GenreCumul == gcuc_relais ? gcuc_mode : gcuc_relais) << i;
    }
  }
  // A user-kind row stands for no session: nothing to disconnect there.
  EXPECT_FALSE(FFrame->PeutDeconnecter(*FFrame->LigneAuRang(1)));

  // Releasing the button must bring back the seven rows of the start, with no trace of the user
  // kinds.
  LBouton->SetEnfonceSansClic(false);
  Liste()->OnBoutonFamillesClick(Liste());
  EXPECT_EQ(Compter(gcuc_mode), 0);
  EXPECT_EQ(NombreLignes(), 7);
}

TEST_F(FrameUtilisateurConnecteEssai, SansServiceNiProxyAucunElementQuiNeFeraitRien)
{
  // No proxy: nothing is read, the list stays empty.
  Construire(false);
  EXPECT_EQ(Service->Lectures, 0);
  EXPECT_EQ(NombreLignes(), 0);
  EXPECT_TRUE(ElementsMenu().empty());
  // The second Construire overwrites FFrame, and TearDown frees only the frame it finds there, so
  // this one has to be freed here.
  FFrame->Free();
  FFrame = nullptr;

  // The rows shown, but the server's service out of reach now: no item, nothing asked.
  Action->Disponible = false;
  Construire();
  Selectionner({Martin});
  EXPECT_TRUE(ElementsMenu().empty());
  // The menu has nothing to click, so both commands are called directly: they must do nothing by
  // themselves when the service is unavailable.
  FFrame->DeconnecterSelection();
  FFrame->DemanderInfosClientsSelection();
  EXPECT_TRUE(Messages->Boites.empty());
  EXPECT_TRUE(Action->Deconnexions.empty());
  EXPECT_TRUE(Action->Demandes.empty());
  // Availability is looked at again at each rebuild of the menu: the same frame, with the same
  // selection, offers its two items once more.
  Action->Disponible = true;
  EXPECT_EQ(ElementsMenu().size(), 2u);

  // No action at all: no item either.
  FFrame->DefinirAction(nullptr);
  // Withdrawing the action must also end the frame's subscription to it, not just empty the menu.
  EXPECT_EQ(Action->Abonne, nullptr);
  EXPECT_TRUE(ElementsMenu().empty());
}

TEST_F(FrameUtilisateurConnecteEssai, BullesEtTexteGlisse)
{
  // Set before Construire, so that the rows are read with these states already in them.
  Service->Connexions[1].ModeExclusif = true;
  Service->Connexions[2].ModeExclusifVerrouille = true;
  Construire();
  const int32_t m = RangDe(Martin), d = RangDe(Durand);
  EXPECT_EQ(FFrame->HintCellule(TCUC_Poste, m), "PC12 :10.0.0.4");
  EXPECT_EQ(FFrame->HintCellule(TCUC_NomUtil, m), "Martin Claire");
  EXPECT_EQ(FFrame->HintCellule(TCUC_Base, m), "Lycée Jean Moulin");
  EXPECT_EQ(FFrame->HintCellule(TCUC_EtatCnx, m), "Ce client est en mode usage exclusif");
  EXPECT_EQ(FFrame->HintCellule(TCUC_EtatCnx, d), "L'état de la connexion de ce client empêche le passage en mode usage exclusif");
  EXPECT_EQ(FFrame->HintCellule(TCUC_EtatCnx, RangDe(Bernard)), "");
  // The application column is not among the displayed ones here, yet its hint is available all the
  // same.
  EXPECT_EQ(FFrame->HintCellule(TCUC_Appli, m), "BREVANE-2024.3.5");
  EXPECT_EQ(FFrame->HintCellule(TCUC_Mode, m), "");
  // A rank beyond the last row gives an empty text and not a failure.
  EXPECT_EQ(FFrame->HintCellule(TCUC_Poste, 99), "");
  // The hint is forced for the connection state when there is something to say, and for the
  // application. The database column has a hint too, as checked above, but does not force it.
  EXPECT_TRUE(FFrame->ForcerHint(TCUC_EtatCnx, m));
  EXPECT_TRUE(FFrame->ForcerHint(TCUC_EtatCnx, d));
  EXPECT_FALSE(FFrame->ForcerHint(TCUC_EtatCnx, RangDe(Bernard)));
  EXPECT_TRUE(FFrame->ForcerHint(TCUC_Appli, RangDe(Bernard)));
  EXPECT_FALSE(FFrame->ForcerHint(TCUC_Base, m));

  // Nothing is selected yet, which is when this text stands in for a user name.
  EXPECT_EQ(FFrame->InfoFantome(), "???");
  Selectionner({Durand});
  EXPECT_EQ(FFrame->InfoFantome(), "Durand Paul");
}

TEST_F(FrameUtilisateurConnecteEssai, LaLargeurSePartageEntreLesColonnesDeTexte)
{
  Construire();
  FFrame->DefinirGestionColonneApplication(IPtr<IGestionColonneApplication>(Creer<TGestionColonneApplicationHLV>()));
  const auto Largeur = [&](TypeColonneUtilisateurConnecte c) { return Liste()->GetLargeurColonneParNom(NomColonneUtilisateurConnecte(c)); };
  // These three columns keep their width whatever the frame's; the widths measured here are the
  // reference for both passes.
  const int32_t LMode = Largeur(TCUC_Mode), LEtat = Largeur(TCUC_EtatCnx), LDuree = Largeur(TCUC_DureeCnx);
  int32_t LPoste = Largeur(TCUC_Poste), LBase = Largeur(TCUC_Base), LNom = Largeur(TCUC_NomUtil), LAppli = Largeur(TCUC_Appli);
  // Widened first, then narrowed. The second pass starts from the widths the first one left, not
  // from the initial ones.
  for (int32_t LLargeurFrame : {1100, 700}) {
    SCOPED_TRACE(LLargeurFrame);
    FFrame->SetWidth(LLargeurFrame);
    // The sharing happens in work posted by the resize and not inside SetWidth, so the widths are
    // valid only once that work is done.
    ASSERT_TRUE(AttendreQue([&] { return !FFrame->PostResizeEnAttente(); }));
    Application->ProcessMessages();
    EXPECT_EQ(Largeur(TCUC_Mode), LMode);
    EXPECT_EQ(Largeur(TCUC_EtatCnx), LEtat);
    EXPECT_EQ(Largeur(TCUC_DureeCnx), LDuree);
    // The rest in proportion to the widths the columns had, rounded down.
    const int32_t LReste = LLargeurFrame - LMode - LEtat - LDuree - Liste()->LargeurHorsColonnes();
    const int32_t LSomme = LPoste + LBase + LNom + LAppli;
    // The product comes before the integer division, so only the final result is rounded. Widths
    // of 200, 100, 150 and 50 sharing 803 become 321, 160, 240 and 80.
    EXPECT_EQ(Largeur(TCUC_Poste), LPoste * LReste / LSomme);
    EXPECT_EQ(Largeur(TCUC_Base), LBase * LReste / LSomme);
    EXPECT_EQ(Largeur(TCUC_NomUtil), LNom * LReste / LSomme);
    EXPECT_EQ(Largeur(TCUC_Appli), LAppli * LReste / LSomme);
    // Each of the four divisions loses less than one pixel, so fewer than four are left over; in
    // the example above the sum is 801, two short.
    EXPECT_LE(LReste - (Largeur(TCUC_Poste) + Largeur(TCUC_Base) + Largeur(TCUC_NomUtil) + Largeur(TCUC_Appli)), 4);
    LPoste = Largeur(TCUC_Poste), LBase = Largeur(TCUC_Base), LNom = Largeur(TCUC_NomUtil), LAppli = Largeur(TCUC_Appli);
  }
}

namespace
{
// The menus a right click showed, as their items' captions.
std::vector<std::vector<std::string>> GMenusMontres;
// A plain function, since its address is what the menu class receives; the result therefore goes
// into a variable outside the fixture. The captions are copied at once because the next rebuild of
// the menu replaces its items.
void RetenirMenu(TPopupMenu* AMenu, TPoint)
{
  std::vector<std::string> L;
  for (int i = 0; i < AMenu->Items()->Count(); ++i)
    L.push_back(AMenu->Items()->Items(i)->GetCaption());
  GMenusMontres.push_back(L);
}
}  // namespace

// A right click on a row, as the user makes it: the row becomes the selection and the list's menu
// shows the two commands; on the console's own row the disconnection is there, disabled.
TEST_F(FrameUtilisateurConnecteEssai, UnClicDroitSurUneLigneMontreLeMenu)
{
  Construire();
  // The variable outlives each test, so it is emptied before the menus are counted.
  GMenusMontres.clear();
  // Set on the class and not on one menu: every pop-up menu goes through RetenirMenu until another
  // display is installed.
  TPopupMenu::DefinirAfficheur(&RetenirMenu);
  auto LClicDroit = [this](uint8_t AIdent) {
    TVarneListe* G = Liste()->Grille();
    const TRect r = G->CellRect(1, RangDe(AIdent) + Liste()->FixedRows() - 1);
    // A point just inside the left edge of the cell, at mid-height, in screen coordinates as the
    // injected mouse messages need them.
    const TPoint p = G->ClientToScreen({r.Left + 4, (r.Top + r.Bottom) / 2});
    InjecterSouris(WM_RBUTTONDOWN, p, MK_RBUTTON);
    InjecterSouris(WM_RBUTTONUP, p);
    Application->ProcessMessages();
  };
  // With no selection beforehand, the single selected row found after the click can only come from
  // the click itself.
  Liste()->ViderSelection();
  LClicDroit(Martin);
  ASSERT_EQ(GMenusMontres.size(), 1u);
  EXPECT_EQ(GMenusMontres[0], (std::vector<std::string>{"Déconnecter l'utilisateur Martin Claire", "Demander infos clients sélectionnés"}));
  EXPECT_EQ(Liste()->NombreLignesSelectionnees(), 1);
  LClicDroit(Console);
  ASSERT_EQ(GMenusMontres.size(), 2u);
  EXPECT_EQ(GMenusMontres[1].size(), 2u);
  // The count is tested first, so the first item is read only when it exists.
  EXPECT_TRUE(FFrame->MenuListe()->Items()->Count() == 2 && !FFrame->MenuListe()->Items()->Items(0)->GetEnabled());
  // Installs a display for pop-up menus again, so that RetenirMenu does not stay in place for the
  // tests that follow.
  InstallerAfficheurMenusSurgissants();
}
