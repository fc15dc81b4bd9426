/*
 * Tests the service object that hands a list the factories for its column chooser, its display
 * table viewer and its statistics. The fixture registers two maker functions with the service.
 * They create minimal forms and note the arguments they receive, so a test can ask for a factory,
 * call it and read in DerniereFiche or Ouvertures what reached the maker. User messages are
 * collected in Messages, which shows whether a request was refused with an explanation. One
 * separate test checks the format and size of the bundled pictures.
 */
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"
#include "CommunProduits/Xi/Xi.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

// One field is enough, since the tests only need a typed table to exist and never read its
// articles.
struct TypeArticleVisuEssai
{
  uint32_t Valeur = 0;
};
VN_RECORD(TypeArticleVisuEssai, VN_CHAMP(Valeur));

namespace
{
using TXiVisuEssai = TXi<TypeArticleVisuEssai>;

// A list's data interface that also hands out its Xi table.
class TInterfaceurXiEssai : public TInterfaceurDonneesEssai, public IGetCustomXi
{
  VN_CLASSE(TInterfaceurXiEssai, TInterfaceurDonneesEssai, IGetCustomXi)
public:
  // Returns null until a test assigns Xi, which is the state the "XiNil" case relies on.
  TCustomXi* GetCustomXi() override { return Xi; }
  TCustomXi* Xi = nullptr;  // weak
};

// The chooser the factory hands out; it answers only what these tests ask.
class TFicheChoixEssai : public TObjetInterfacable, public IFicheCPChoixColonne
{
  VN_CLASSE(TFicheChoixEssai, TObjetInterfacable, IFicheCPChoixColonne)
public:
  void Initialiser(const std::vector<TypeDescriptifColonne>&, int32_t, const std::string&, bool, int32_t, int32_t, bool) override {}
  void SetOnLargeursParDefaut(const TNotifyEvent&) override {}
  void SetDecorateur(const IPtr<IDecorateurChoixColonne>&) override {}
  void LibererDecorateur() override {}
  void Reinitialiser() override {}
  void SetCumulsParMarquage(bool) override {}
  void SetAvecSurcolonnes(bool) override {}
  void SetSurcolonnes(const THashMap<int32_t, TypeDescriptifColonne>&, bool) override {}
  int32_t GetResultat(TListePairesColonnes&) override { return 0; }
  std::vector<std::string> GetColonnesAffichees() override { return {}; }
  std::vector<TypeDescriptifColonne> GetDescripteurs() override { return {}; }
  int32_t GetNombreCumuls() override { return 0; }
  int32_t GetNombreNiveauxMax() override { return 0; }
  bool GetToutesFixes() override { return false; }
  std::string GetNomColonneLigne(TypeListeSelection, int32_t) override { return ""; }
  std::vector<std::string> GetColonnesCumulees() override { return {}; }
  THashMap<std::string, TypeDescriptifColonne> GetDescripteursParNom() override { return {}; }
  int32_t ShowModal() override { return 0; }
  bool GetCumulsParMarquage() override { return false; }

  // Filled by the maker registered in SetUp, so a test can see which control the factory passed
  // on.
  TWinControl* Owner = nullptr;
};

class TFicheVisuEssai : public TObjetInterfacable, public IFicheVisuTableAff
{
  VN_CLASSE(TFicheVisuEssai, TObjetInterfacable, IFicheVisuTableAff)
public:
  void SelectionnerNumero(uint32_t) override {}
};

// Only the identity of this object matters: it is stored in the service and compared with what
// comes back.
class TFabriqueStatistiquesEssai : public TObjetInterfacable, public IInstanciateurStatistiquesListe
{
  VN_CLASSE(TFabriqueStatistiquesEssai, TObjetInterfacable, IInstanciateurStatistiquesListe)
public:
  IPtr<IFicheStats> CreateStatsForm(TControl*, const IPtr<IDataSourceListe>&) override { return nullptr; }
};

class InstanciateursServicesListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    // The form is returned as a counted reference while DerniereFiche keeps a plain pointer. That
    // pointer may be read only as long as the test holds the returned reference.
    Services->DefinirCreateurFiche([this](TWinControl* AOwner) {
      auto* LFiche = Creer<TFicheChoixEssai>();
      LFiche->Owner = AOwner;
      DerniereFiche = LFiche;
      return IPtr<IFicheCPChoixColonne>(LFiche);
    });
    // The event handler and the skin data are left unnamed because no test looks at them; the
    // other arguments are recorded for comparison.
    Services->DefinirCreateurVisualisateur([this](TCustomForm* AParent, const TRect& APosition, TCustomXi* AXi,
                                                  const IPtr<IInterfaceurListe>& AInterfaceur, const IPtr<IHandlerEventFicheVisuTableAff>&,
                                                  TVnSkinData*, bool AOption) {
      Ouvertures.push_back({AParent, APosition, AXi, AInterfaceur.get(), AOption});
      return IPtr<IFicheVisuTableAff>(Creer<TFicheVisuEssai>());
    });
  }

  // Holds plain pointers meant for comparison, so a recorded opening does not keep the data
  // interface or the table alive.
  struct TOuverture
  {
    TCustomForm* Parent;
    TRect Position;
    TCustomXi* Xi;
    IInterfaceurListe* Interfaceur;
    bool Option;
  };
  IPtr<TInstanciateursServicesListe> Services{Creer<TInstanciateursServicesListe>()};
  TFicheChoixEssai* DerniereFiche = nullptr;  // weak
  std::vector<TOuverture> Ouvertures;
  IPtr<TMessagesSimplesEssai> Messages{Creer<TMessagesSimplesEssai>()};
  // Has to stay after Messages: members are built in declaration order, and this one is built from
  // it.
  TInscriptionMessagesSimplesEssai Inscription{Messages};
};
}  // namespace

// With nothing stored, each request for a chooser or viewer factory creates a new one, whereas
// statistics have no default and give null. A stored factory is returned as the same object.
TEST_F(InstanciateursServicesListe, UneFabriqueStockeeEstRendueSinonUneNouvelleAChaqueDemande)
{
  // Both references are held together. If the first were released early, the second object could
  // take the same address and the comparison would prove nothing.
  IPtr<IInstanciateurFicheChoixColonne> LChoix1 = Services->GetInstanciateurChoixColonne();
  IPtr<IInstanciateurFicheChoixColonne> LChoix2 = Services->GetInstanciateurChoixColonne();
  ASSERT_TRUE(LChoix1 && LChoix2);
  EXPECT_NE(LChoix1.get(), LChoix2.get());
  IPtr<IInstanciateurVisuTableAff> LVisu1 = Services->GetInstanciateurVisuTableAff();
  IPtr<IInstanciateurVisuTableAff> LVisu2 = Services->GetInstanciateurVisuTableAff();
  ASSERT_TRUE(LVisu1 && LVisu2);
  EXPECT_NE(LVisu1.get(), LVisu2.get());
  EXPECT_EQ(Services->GetInstanciateurStatistiques(), nullptr);

  Services->SetInstanciateurChoixColonne(LChoix1);
  Services->SetInstanciateurVisuTableAff(LVisu1);
  IPtr<IInstanciateurStatistiquesListe> LStatistiques(Creer<TFabriqueStatistiquesEssai>());
  Services->SetInstanciateurStatistiques(LStatistiques);
  EXPECT_EQ(Services->GetInstanciateurChoixColonne().get(), LChoix1.get());
  EXPECT_EQ(Services->GetInstanciateurVisuTableAff().get(), LVisu1.get());
  EXPECT_EQ(Services->GetInstanciateurStatistiques().get(), LStatistiques.get());
}

TEST_F(InstanciateursServicesListe, LaFabriqueDuChoixDonneLaFicheAuProprietaire)
{
  IPtr<IInstanciateurFicheChoixColonne> LFabrique = Services->GetInstanciateurChoixColonne();
  IPtr<IFicheCPChoixColonne> LFiche = LFabrique->CreerFiche(FFiche);
  ASSERT_TRUE(LFiche);
  // The plain pointer is still valid here because LFiche holds the form.
  EXPECT_EQ(DerniereFiche->Owner, FFiche);

  // A factory without maker opens nothing.
  TInstanciateurFicheCPColonne LSansCreateur(nullptr, nullptr);
  EXPECT_EQ(LSansCreateur.CreerFiche(FFiche), nullptr);
}

// A viewer needs a data interface, that interface must also offer IGetCustomXi, and the table it
// returns must not be null. Each failure has its own message, returns null and never reaches the
// maker.
TEST_F(InstanciateursServicesListe, LeVisualisateurRefuseLesTablesQuIlNePeutMontrer)
{
  auto* LInterfaceurSansXi = Creer<TInterfaceurDonneesEssai>();
  IPtr<IInterfaceurListe> LSansXi(LInterfaceurSansXi);
  auto* LInterfaceurXiVide = Creer<TInterfaceurXiEssai>();
  IPtr<IInterfaceurListe> LXiVide(LInterfaceurXiVide);
  struct TCas
  {
    const char* Nom;
    IPtr<IInterfaceurListe> Interfaceur;
    std::string Message;
  };
  IPtr<IInstanciateurVisuTableAff> LFabrique = Services->GetInstanciateurVisuTableAff();
  for (const TCas& c : {TCas{"SansInterfaceur", nullptr, "La table d'affichage de cette liste n'implémente pas IInterfaceurListe"},
                        TCas{"SansGetCustomXi", LSansXi, "La table d'affichage de cette liste n'implemente pas IGetCustomXi"},
                        TCas{"XiNil", LXiVide, "Attention ! FXi de l'interfaceur n'est pas assigné !"}}) {
    SCOPED_TRACE(c.Nom);
    // Emptied on each pass so that the comparison below sees the messages of this case alone.
    Messages->Textes.clear();
    EXPECT_EQ(LFabrique->CreerVisualisateur(L, TRect(1, 2, 3, 4), c.Interfaceur, nullptr, nullptr, false), nullptr);
    // An entry is the message type as a number, a bar, then the text. Comparing the whole vector
    // also proves that exactly one message was shown.
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{std::to_string(gmInformation) + "|" + c.Message});
  }
  EXPECT_TRUE(Ouvertures.empty());
}

TEST_F(InstanciateursServicesListe, LeVisualisateurSOuvreDansLaFicheDeLaListe)
{
  auto* LXi = Creer<TXiVisuEssai>();
  // Keeps the table alive for the whole test, since the data interface only has a weak pointer to
  // it.
  IPtr<IAvecConteneur> LGardeXi(LXi);
  auto* LInterfaceur = Creer<TInterfaceurXiEssai>();
  LInterfaceur->Xi = LXi;
  IPtr<IInterfaceurListe> LGarde(LInterfaceur);

  IPtr<IFicheVisuTableAff> LFiche =
    Services->GetInstanciateurVisuTableAff()->CreerVisualisateur(L, TRect(10, 20, 300, 400), LGarde, nullptr, nullptr, true);
  EXPECT_TRUE(LFiche);
  EXPECT_TRUE(Messages->Textes.empty());
  // Stops the test if nothing was recorded, because the lines below index the first opening.
  ASSERT_EQ(Ouvertures.size(), 1u);
  // The caller passes L and no form, yet the maker receives FFiche as the parent.
  EXPECT_EQ(Ouvertures[0].Parent, FFiche);
  EXPECT_EQ(Ouvertures[0].Position, TRect(10, 20, 300, 400));
  EXPECT_EQ(Ouvertures[0].Xi, LXi);
  EXPECT_EQ(Ouvertures[0].Interfaceur, LGarde.get());
  EXPECT_TRUE(Ouvertures[0].Option);
}

// The pictures the column chooser and the list's level buttons show are in the bundle: 16 pixels
// high, square for the marks, six states side by side for the level strips (width and height are
// the first two fields of the header).
TEST(ImagesCompagnonsListe, PresentesDansLeBundle)
{
  std::vector<std::string> LNoms = {"PaletteDesCouleurs", "Sigma", "SigmaInactif", "CumulSans"};
  for (int i = 1; i <= 9; ++i)
    LNoms.push_back("DeployerPourListe" + std::to_string(i));
  for (const std::string& LNom : LNoms) {
    SCOPED_TRACE(LNom);
    std::vector<uint8_t> LOctets;
    ASSERT_TRUE(TrouverRessourceImage(LNom, triPng, LOctets));
    // A PNG starts with an 8-byte signature, then the header chunk's length and type, 4 bytes
    // each. Width is therefore at byte 16 and height at byte 20, and reading both needs 24 bytes.
    ASSERT_GE(LOctets.size(), 24u);
    EXPECT_TRUE(EstPng(LOctets.data(), LOctets.size()));
    // PNG integers are stored highest byte first, so the bytes 0, 0, 0, 96 read as 96.
    auto LEntier = [&](size_t APosition) {
      return (uint32_t(LOctets[APosition]) << 24) | (uint32_t(LOctets[APosition + 1]) << 16) | (uint32_t(LOctets[APosition + 2]) << 8) |
        LOctets[APosition + 3];
    };
    // A search that may only match at position 0 is a prefix test, so it covers all nine numbered
    // strips. These and "CumulSans" must be 6 x 16 = 96 pixels wide, the other pictures 16.
    const bool LBande = LNom == "CumulSans" || LNom.rfind("DeployerPourListe", 0) == 0;
    EXPECT_EQ(LEntier(16), LBande ? 6 * 16u : 16u);
    EXPECT_EQ(LEntier(20), 16u);
  }
}
