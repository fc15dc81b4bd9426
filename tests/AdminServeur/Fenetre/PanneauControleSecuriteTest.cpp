// The control panel of the connected addresses on the headless window back end: the anonymous
// duplicates dropped at loading, the address texts by sort, the label by security level, the sort
// cursor's fallback, the two buttons, the suspended mark and the suspension counts, and the panel
// over a security cache whose server releases the suspended addresses.
#include "AdminServeur/Fenetre/FrameCP_PanneauControleSecuriteClientServeur.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Serveurs/ServiceSecuriteEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A cache whose server is an interlocutor of the test publishing the security service.
class TCacheSecuriteEssai : public TGestionCacheParametresSecurite
{
  VN_CLASSE(TCacheSecuriteEssai, TGestionCacheParametresSecurite)
public:
  bool GetInterlocuteur(IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    AInterlocuteur = FInterlocuteur ? IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(FInterlocuteur.get())) : nullptr;
    return AInterlocuteur != nullptr;
  }
  IPtr<TInterlocuteur> FInterlocuteur;
};

// Minutes after 9:00:07 of a fixed day, as a tick count of this machine (half a second more: the
// conversions back and forth may lose a millisecond).
int64_t TickA(int32_t AMinutes)
{
  TDateTime LJour = 0;
  EXPECT_TRUE(TryEncodeDate(2024, 3, 12, LJour));
  return DateTimeEnTick(LJour + EncodeTime(9 + AMinutes / 60, AMinutes % 60, 7, 500), false);
}

TypeIPPosteConnecte Poste(std::vector<uint8_t> AIP, std::string AMachine, int32_t AMinutes = 0, bool ASuspendu = false,
                          uint32_t ASuspensions = 0, uint32_t APoints = 0)
{
  TypeIPPosteConnecte P;
  P.IP = std::move(AIP);
  P.IdentifiantMachine = std::move(AMachine);
  P.TickcountDernierEvenement = TickA(AMinutes);
  P.EnBlackListe = ASuspendu;
  P.NombreSuspension = ASuspensions;
  P.PointBlackList = APoints;
  return P;
}

const std::vector<uint8_t> A5{10, 0, 0, 5}, A9{10, 0, 0, 9};
const std::vector<uint8_t> V6{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};

class PanneauControleSecuriteEssai : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 640, 420);
    FPanneau = Creer<TFrameCP_PanneauControleSecuriteClientServeur>(FFiche);
    FPanneau->SetAlign(alClient);
    FPanneau->SetParent(FFiche);
    FFiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    GOptionsLibrairies.debug = false;
    if (FCache && FCache->FInterlocuteur)
      FCache->FInterlocuteur->Fermer();
    FCache = nullptr;
    FicheEssai::TearDown();
  }
  TVnSkinListe* Liste() const { return FPanneau->ListeIPPosteConnecte(); }
  int32_t NombreLignes() const { return Liste()->RowCount() - Liste()->FixedRows(); }
  void Charger(const std::vector<TypeIPPosteConnecte>& APostes)
  {
    FPanneau->Charger(APostes);
    FPanneau->Construire();
  }
  void Trier(TypeColListIPPosteConnecte AColonne)
  {
    Liste()->SetNomColonneTri(1, NomColonnePosteConnecte(AColonne));
    FPanneau->Construire();
  }
  // The texts of a column, row by row.
  std::vector<std::string> Textes(TypeColListIPPosteConnecte AColonne) const
  {
    std::vector<std::string> L;
    for (int32_t i = 1; i <= NombreLignes(); ++i)
      L.push_back(FPanneau->RenduCellule(AColonne, i).Texte);
    return L;
  }
  // A cache over the test's service, read once.
  TCacheSecuriteEssai* CacheLu()
  {
    FCache = Creer<TCacheSecuriteEssai>();
    FCache->FInterlocuteur = Creer<TInterlocuteur>(1024u, nullptr);
    PublierServiceSecuriteEssai(FCache->FInterlocuteur->GetListeProxies(), &FEtat);
    FCache->Relire();
    return FCache.get();
  }
  // A pixel of the list as the form's back buffer shows it, as $BBGGRR.
  TColor Pixel(TPoint APoint)
  {
    cairo_surface_t* LTampon = TamponFenetre(FFiche->Handle());
    cairo_surface_flush(LTampon);
    const TPoint LFiche = ClientToScreen(FFiche->Handle(), TPoint{0, 0});
    const TPoint LEcran = Liste()->Grille()->ClientToScreen(APoint);
    const uint8_t* LLigne = cairo_image_surface_get_data(LTampon) + (LEcran.Y - LFiche.Y) * cairo_image_surface_get_stride(LTampon);
    const uint32_t p = reinterpret_cast<const uint32_t*>(LLigne)[LEcran.X - LFiche.X];
    return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
  }

  TEtatServiceSecuriteEssai FEtat;  // before the cache, whose interlocutor holds the service
  IPtr<TCacheSecuriteEssai> FCache;
  TFrameCP_PanneauControleSecuriteClientServeur* FPanneau = nullptr;  // owned by the form
};
}  // namespace

TEST_F(PanneauControleSecuriteEssai, LaListeEtSesColonnes)
{
  EXPECT_EQ(Liste()->GetName(), "KltSortedStringListIPPosteConnecte");
  EXPECT_EQ(Liste()->FixedCols(), 0);
  EXPECT_EQ(Liste()->FixedRows(), 1);
  EXPECT_EQ(Liste()->GetScrollBars(), ssVertical);
  EXPECT_FALSE(Liste()->GetAvecBoutonExportCSV());
  EXPECT_TRUE(Liste()->GetShowHintTitre());
  EXPECT_EQ(Liste()->GetNombreTris(), 1);
  EXPECT_EQ(FPanneau->BoutonRafraichir()->GetCaption(), "Rafraîchir");
  EXPECT_EQ(FPanneau->BoutonViderListeIPSuspendues()->GetCaption(), "Débloquer les IP suspendues");

  struct
  {
    TypeColListIPPosteConnecte Colonne;
    const char *Nom, *Titre;
    int32_t Largeur;
    const char* Hint;
  } const CCas[] = {
    {colPosteconnecteHeure, "ColPosteconnecteHeure", "Heure", 94, ""},
    {colPosteconnecteIP, "ColPosteconnecteIP", "IP", 240, "Adresse IP"},
    {colPosteconnecteEtat, "ColPosteconnecteEtat", "État", 54,
     "S : Machine dont l'adresse IP est suspendue, elle n'a momentanément pas accès au serveur"},
    {colPosteconnecteNbSusp, "ColPosteconnecteNbSusp", "Nb. sus.", 68, "Nombre de suspensions"},
  };
  ASSERT_EQ(Liste()->NombreColonnes(), 4);
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(Liste()->NomColonneAffichee(static_cast<int32_t>(C.Colonne) + 1), C.Nom);
    EXPECT_EQ(TitreColonnePosteConnecte(C.Colonne), C.Titre);
    EXPECT_EQ(LargeurColonnePosteConnecte(C.Colonne), C.Largeur);
    EXPECT_EQ(HintColonnePosteConnecte(C.Colonne), C.Hint);
  }
  // The address column takes what the others leave, whatever the width.
  for (int LLargeur : {640, 900, 500}) {
    FFiche->SetWidth(LLargeur);
    Application->ProcessMessages();
    FPanneau->Construire();
    int32_t LSomme = Liste()->LargeurHorsColonnes();
    for (const auto& C : CCas)
      LSomme += Liste()->GetLargeurColonneParNom(C.Nom);
    EXPECT_EQ(LSomme, Liste()->GetWidth()) << LLargeur;
  }
}

TEST_F(PanneauControleSecuriteEssai, LeDoublonAnonymeDUneAdresseEstEcarte)
{
  struct
  {
    const char* Cas;
    std::vector<TypeIPPosteConnecte> Postes;
    std::vector<std::string> Adresses;  // by address
    std::vector<std::string> Suspensions;
  } const CCas[] = {
    {"PC-A et un anonyme", {Poste(A5, "PC-A", 1, false, 1), Poste(A5, "", 2, false, 2)}, {"10.0.0.5 - PC-A"}, {"1"}},
    {"l'anonyme d'abord", {Poste(A5, "", 2, false, 2), Poste(A5, "PC-A", 1, false, 1)}, {"10.0.0.5 - PC-A"}, {"1"}},
    // The same address and machine twice: the later record stands.
    {"deux anonymes", {Poste(A5, "", 1, false, 1), Poste(A5, "", 2, false, 2)}, {"10.0.0.5"}, {"2"}},
    {"trois enregistrements",
     {Poste(A5, "PC-A", 1), Poste(A5, "PC-B", 2), Poste(A5, "", 3)},
     {"10.0.0.5", "   PC-A (10.0.0.5)", "   PC-B (10.0.0.5)"},
     {"", "", ""}},
    {"adresses différentes", {Poste(A5, "PC-A", 1, false, 4), Poste(A9, "", 2, false, 5)}, {"10.0.0.5 - PC-A", "10.0.0.9"}, {"4", "5"}},
    {"aucun poste", {}, {}, {}},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Cas);
    Charger(C.Postes);
    Trier(colPosteconnecteIP);
    EXPECT_EQ(FPanneau->Postes()->NombreArticles(), static_cast<int32_t>(C.Adresses.size()));
    EXPECT_EQ(NombreLignes(), static_cast<int32_t>(C.Adresses.size()));
    EXPECT_EQ(Textes(colPosteconnecteIP), C.Adresses);
    EXPECT_EQ(Textes(colPosteconnecteNbSusp), C.Suspensions);
  }
  Charger({Poste(A5, "PC-A"), Poste(A5, "PC-B"), Poste(A5, ""), Poste(V6, "")});
  EXPECT_EQ(FPanneau->NombreEnregistremenIPDansListeIPPosteConnecte(Poste(A5, "autre")), 3);
  EXPECT_EQ(FPanneau->NombreEnregistremenIPDansListeIPPosteConnecte(Poste(A9, "")), 0);
}

TEST_F(PanneauControleSecuriteEssai, LesAdressesSelonLeTri)
{
  Charger({Poste(A5, "PC-A", 30), Poste(A5, "PC-B", 10), Poste(A9, "", 20), Poste(V6, "PORTABLE", 40)});

  // By address: the machines behind one address in italics under it, an anonymous one in bold.
  Trier(colPosteconnecteIP);
  EXPECT_EQ(FPanneau->TypeTri(), 2);
  EXPECT_EQ(Textes(colPosteconnecteIP),
            (std::vector<std::string>{"   PC-A (10.0.0.5)", "   PC-B (10.0.0.5)", "10.0.0.9", "2001:db8::1 - PORTABLE"}));
  for (int32_t i = 1; i <= 4; ++i) {
    const TypeRenduCellulePosteConnecte R = FPanneau->RenduCellule(colPosteconnecteIP, i);
    EXPECT_EQ(R.Italique, i <= 2) << i;
    EXPECT_EQ(R.Gras, i == 3) << i;
  }

  // Any other sort: the address and its machine, plainly, in the order of that column.
  Trier(colPosteconnecteHeure);
  EXPECT_EQ(FPanneau->TypeTri(), 1);
  EXPECT_EQ(Textes(colPosteconnecteIP),
            (std::vector<std::string>{"10.0.0.5 - PC-B", "10.0.0.9", "10.0.0.5 - PC-A", "2001:db8::1 - PORTABLE"}));
  EXPECT_EQ(Textes(colPosteconnecteHeure), (std::vector<std::string>{"09:10:07", "09:20:07", "09:30:07", "09:40:07"}));
  for (int32_t i = 1; i <= 4; ++i) {
    EXPECT_FALSE(FPanneau->RenduCellule(colPosteconnecteIP, i).Italique) << i;
    EXPECT_FALSE(FPanneau->RenduCellule(colPosteconnecteIP, i).Gras) << i;
  }
  // A row beyond the records draws nothing.
  EXPECT_EQ(FPanneau->PosteAuRang(5), nullptr);
  EXPECT_EQ(FPanneau->RenduCellule(colPosteconnecteIP, 5).Texte, "");
}

TEST_F(PanneauControleSecuriteEssai, UnCurseurDeTriInconnuRevientALHeure)
{
  Charger({Poste(A9, "", 5, true, 3), Poste(A5, "PC-A", 1, false, 1)});
  // A cursor on a column of this list keeps it; one that names none (a number of no column, no
  // column at all) goes back to the time.
  struct
  {
    const char* Cas;
    int32_t Numero;  // the cursor's column number; -1: by the column's name
    const char* Nom;
    uint8_t TypeTri;
    const char* Apres;
  } const CCas[] = {
    {"suspensions", -1, "ColPosteconnecteNbSusp", 4, "ColPosteconnecteNbSusp"},
    {"état", -1, "ColPosteconnecteEtat", 3, "ColPosteconnecteEtat"},
    {"numéro hors de la liste", 99, "", 1, "ColPosteconnecteHeure"},
    {"adresse", -1, "ColPosteconnecteIP", 2, "ColPosteconnecteIP"},
    {"aucune colonne", 0, "", 1, "ColPosteconnecteHeure"},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Cas);
    if (C.Numero < 0)
      Liste()->SetNomColonneTri(1, C.Nom);
    else
      Liste()->GetCurseurTri(1)->DefinirColonneEtSens(C.Numero, 1);
    FPanneau->Construire();
    EXPECT_EQ(FPanneau->TypeTri(), C.TypeTri);
    EXPECT_EQ(Liste()->GetNomColonneTri(1), C.Apres);
  }
  EXPECT_EQ(Textes(colPosteconnecteIP), (std::vector<std::string>{"10.0.0.5 - PC-A", "10.0.0.9"}));
}

TEST_F(PanneauControleSecuriteEssai, LeLibelleSuitLeNiveauDuCache)
{
  EXPECT_EQ(FPanneau->LibelleDerniereConnexion(), "");
  TCacheSecuriteEssai* LCache = CacheLu();
  struct
  {
    int32_t Niveau;
    const char* Libelle;
  } const CCas[] = {
    {1, "Dernières connexions TCP (60 dernières minutes)"}, {2, "Dernières connexions TCP (30 dernières minutes)"},
    {3, "Dernières connexions TCP (30 dernières minutes)"}, {4, "Dernières connexions TCP (10 dernières minutes)"},
    {0, "Dernières connexions TCP (10 dernières minutes)"},  // unchanged
    {7, "Dernières connexions TCP (10 dernières minutes)"},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Niveau);
    FEtat.Valeurs.Niveau = C.Niveau;
    LCache->Relire();
    FPanneau->Afficher(LCache);
    EXPECT_EQ(FPanneau->FNiveau, C.Niveau);
    EXPECT_EQ(FPanneau->LibelleDerniereConnexion(), C.Libelle);
  }
  // A level the owner sets shows at the next build.
  FPanneau->FNiveau = 1;
  FPanneau->Construire();
  EXPECT_EQ(FPanneau->LibelleDerniereConnexion(), "Dernières connexions TCP (60 dernières minutes)");
  FPanneau->Afficher(nullptr);
  EXPECT_EQ(FPanneau->FNiveau, 1);
}

TEST_F(PanneauControleSecuriteEssai, LesBoutonsDeclenchentLeursEvenements)
{
  struct TEcoute
  {
    void Rafraichir(TObject* ASender)
    {
      Evenements.push_back(ASender == Panneau ? "rafraîchir" : "?");
      ListeVisible = Panneau->ListeIPPosteConnecte()->GetVisible();
    }
    void Vider(TObject* ASender) { Evenements.push_back(ASender == Panneau ? "vider" : "?"); }
    TFrameCP_PanneauControleSecuriteClientServeur* Panneau;
    std::vector<std::string> Evenements;
    bool ListeVisible = true;
  } LEcoute{FPanneau, {}};

  // Without subscribers nothing happens.
  Cliquer(FPanneau->BoutonRafraichir());
  Cliquer(FPanneau->BoutonViderListeIPSuspendues());
  EXPECT_TRUE(Liste()->GetVisible());

  FPanneau->SurRafraichir = TNotifyEvent(&LEcoute, &TEcoute::Rafraichir);
  FPanneau->SurViderListeIPSuspendues = TNotifyEvent(&LEcoute, &TEcoute::Vider);
  Cliquer(FPanneau->BoutonRafraichir());
  EXPECT_EQ(LEcoute.Evenements, std::vector<std::string>{"rafraîchir"});
  // Hidden while the owner redraws it, shown again after.
  EXPECT_FALSE(LEcoute.ListeVisible);
  EXPECT_TRUE(Liste()->GetVisible());

  LEcoute.Evenements.clear();
  Cliquer(FPanneau->BoutonViderListeIPSuspendues());
  EXPECT_EQ(LEcoute.Evenements, (std::vector<std::string>{"vider", "rafraîchir"}));
  EXPECT_TRUE(Liste()->GetVisible());
}

TEST_F(PanneauControleSecuriteEssai, EtatEtSuspensionsDUneAdresseSuspendue)
{
  Charger({Poste(A5, "PC-A", 1, true, 2, 7), Poste(A9, "", 2, false, 0, 3)});
  const TypeRenduCellulePosteConnecte LEtat = FPanneau->RenduCellule(colPosteconnecteEtat, 1);
  EXPECT_EQ(LEtat.Texte, "S");
  EXPECT_TRUE(LEtat.FondRouge);
  EXPECT_EQ(FPanneau->RenduCellule(colPosteconnecteEtat, 2).Texte, "");
  EXPECT_FALSE(FPanneau->RenduCellule(colPosteconnecteEtat, 2).FondRouge);

  // The counts, with the penalty points in red in debug.
  EXPECT_EQ(Textes(colPosteconnecteNbSusp), (std::vector<std::string>{"2", ""}));
  EXPECT_FALSE(FPanneau->RenduCellule(colPosteconnecteNbSusp, 1).TexteRouge);
  GOptionsLibrairies.debug = true;
  EXPECT_EQ(Textes(colPosteconnecteNbSusp), (std::vector<std::string>{"2 (7)", "(3)"}));
  EXPECT_TRUE(FPanneau->RenduCellule(colPosteconnecteNbSusp, 1).TexteRouge);
  EXPECT_TRUE(FPanneau->RenduCellule(colPosteconnecteNbSusp, 2).TexteRouge);
  GOptionsLibrairies.debug = false;

  // Drawn: the state cell of the suspended row on red, the other one not.
  FFiche->Repaint();
  Application->ProcessMessages();
  TVarneListe* G = Liste()->Grille();
  int32_t LColonne = -1;
  for (int32_t c = 0; c < G->ColCount(); ++c)
    if (TAbstractInfoColonne* LInfo = G->ColonneAffichee(c); LInfo && LInfo->Nom == "ColPosteconnecteEtat")
      LColonne = c;
  ASSERT_GE(LColonne, 0);
  const TRect LCellule = G->CellRect(LColonne, 1);
  const TPoint LSuspendu{LCellule.Left + 3, LCellule.Top + 3};
  EXPECT_EQ(Pixel(LSuspendu), clRed);
  EXPECT_NE(Pixel({LSuspendu.X, LSuspendu.Y + LCellule.Height()}), clRed);
}

TEST_F(PanneauControleSecuriteEssai, LeDeblocageSeVoitAuProchainAffichage)
{
  FEtat.Valeurs.Niveau = 3;
  FEtat.Valeurs.Postes = {{A5, "PC-A", true, 2}, {A9, "", false, 0}};
  TCacheSecuriteEssai* LCache = CacheLu();
  FPanneau->Afficher(LCache);
  EXPECT_EQ(Textes(colPosteconnecteEtat), (std::vector<std::string>{"S", ""}));

  EXPECT_TRUE(LCache->EffacerBlackList());
  // The panel shows only what it was given, until the owner shows the cache again.
  EXPECT_EQ(Textes(colPosteconnecteEtat), (std::vector<std::string>{"S", ""}));
  FPanneau->Afficher(LCache);
  EXPECT_EQ(Textes(colPosteconnecteEtat), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Textes(colPosteconnecteNbSusp), (std::vector<std::string>{"", ""}));
}
