/*
 * Checks the debug dictionary, the command list, the text formatters and the lookup of the debug
 * interfaces, mostly through tables or small objects built on the spot. Texts enter a dictionary
 * by genre and are read back through one helper, which also tells when a genre has no entry. The
 * merge tests follow who owns the second dictionary as closely as they follow its texts. Command
 * callbacks write into a target object, so the order and values of the calls can be compared
 * afterwards. The last test goes from one interface of a control to the other.
 */
#include "CommunProduits/Journal/InfosDebug.h"

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Journal/I_HTMLDebug.h"

namespace
{
// The marker keeps a genre that was never added apart from one whose text is empty; a plain empty
// string would hide the difference.
std::string Texte(const TypeDicoDebug& ADico, TypeDebugGenerique AGenre)
{
  std::string LTexte;
  return ADico.TryGetValue(AGenre, LTexte) ? LTexte : "<absent>";
}

TEST(InfosDebug, LesGenresGardentLeursRangsLeursLibellesEtUnOctetParEnsemble)
{
  struct TCas
  {
    TypeDebugGenerique Genre;
    int Rang;
    const char* Nom;
    const char* Libelle;
  };
  const TCas LCas[] = {{dgErreur, 0, "dgErreur", "Erreur"},
                       {dgRecommande, 1, "dgRecommande", "Recommandation"},
                       {dgInfosColonnes, 2, "dgInfosColonnes", "InfoColonnes"},
                       {dgInfosMenu, 3, "dgInfosMenu", "Menu"},
                       {dgInfos, 4, "dgInfos", "Infos"},
                       {dgSurAccederHint, 5, "dgSurAccederHint", "SurAccederHint"}};
  // The rank serves as enum value, as argument to NomValeur and as index into the labels, so
  // reordering the genres breaks all three checks.
  for (const TCas& c : LCas) {
    EXPECT_EQ(static_cast<int>(c.Genre), c.Rang);
    EXPECT_EQ(TypeInfo<TypeDebugGenerique>()->NomValeur(c.Rang), c.Nom);
    EXPECT_EQ(LibellesDebugGenerique[c.Genre], c.Libelle);
  }
  EXPECT_EQ(TypeInfo<TypeDebugGenerique>()->NomsValeurs.size(), std::size(LCas));
  EXPECT_EQ(TypesDebugGenerique::TailleStockage, 1u);
  // Each genre sets the bit of its rank: rank 0 gives 1 and rank 5 gives 32, so the byte is 33, or
  // 0b100001.
  EXPECT_EQ(TypesDebugGenerique({dgErreur, dgSurAccederHint}).Octets()[0], 0b100001);
}

TEST(InfosDebug, AjouterInfoJointLesTextesDUnGenreParUnSautDeLigne)
{
  struct TCas
  {
    std::vector<std::pair<TypeDebugGenerique, std::string>> Ajouts;
    TypeDebugGenerique Genre;
    std::string Attendu;
  };
  // The separator depends on whether the genre already has an entry, not on its text being
  // non-empty: in the last case an empty text followed by "b" gives "<br>b". Texts of another
  // genre added in between do not disturb the join.
  const TCas LCas[] = {
    {{{dgInfos, "a"}}, dgInfos, "a"},
    {{{dgInfos, "a"}, {dgInfos, "b"}}, dgInfos, "a<br>b"},
    {{{dgInfos, "a"}, {dgErreur, "x"}, {dgInfos, "b"}, {dgInfos, "c"}}, dgInfos, "a<br>b<br>c"},
    {{{dgInfos, "a"}, {dgErreur, "x"}}, dgErreur, "x"},
    {{{dgInfos, "a"}}, dgRecommande, "<absent>"},
    {{{dgInfos, ""}, {dgInfos, "b"}}, dgInfos, "<br>b"},
  };
  for (const TCas& c : LCas) {
    TypeDicoDebug LDico;
    for (const auto& [LGenre, LTexte] : c.Ajouts)
      LDico.AjouterInfo(LGenre, LTexte);
    EXPECT_EQ(Texte(LDico, c.Genre), c.Attendu);
  }
}

TEST(InfosDebug, FusionnerPlaceLesTextesRecusApresLesSiensEtLibereLAutre)
{
  TypeDicoDebug LDico;
  LDico.AjouterInfo(dgInfos, "moi");
  LDico.AjouterInfo(dgErreur, "erreur");
  auto LAutre = std::make_unique<TypeDicoDebug>();
  LAutre->AjouterInfo(dgInfos, "lui");
  LAutre->AjouterInfo(dgInfosMenu, "menu");

  // The argument is the caller's own pointer, which a merge leaves null. Only dgInfos exists on
  // both sides, so two entries plus two make three, with the received text after the one already
  // there.
  LDico.Fusionner(LAutre);

  EXPECT_EQ(LAutre, nullptr);
  EXPECT_EQ(Texte(LDico, dgInfos), "moi<br>lui");
  EXPECT_EQ(Texte(LDico, dgErreur), "erreur");
  EXPECT_EQ(Texte(LDico, dgInfosMenu), "menu");
  EXPECT_EQ(LDico.Count(), 3);
}

TEST(InfosDebug, FusionnerRienOuSoiMemeNeChangeRien)
{
  TypeDicoDebug LDico;
  LDico.AjouterInfo(dgInfos, "a");
  std::unique_ptr<TypeDicoDebug> LRien;
  LDico.Fusionner(LRien);
  EXPECT_EQ(Texte(LDico, dgInfos), "a");
  EXPECT_EQ(LDico.Count(), 1);

  // A control that hands its own dictionary back must not free it under the caller.
  auto LPropre = std::make_unique<TypeDicoDebug>();
  LPropre->AjouterInfo(dgInfos, "a");
  // Two owning pointers now hold one object. The release at the end of the test leaves LPropre
  // alone to delete it; the checks before it are EXPECT, not ASSERT, so a failed one cannot skip
  // that release.
  std::unique_ptr<TypeDicoDebug> LMeme(LPropre.get());
  LPropre->Fusionner(LMeme);
  EXPECT_EQ(LMeme.get(), LPropre.get());
  EXPECT_EQ(Texte(*LPropre, dgInfos), "a");
  (void)LMeme.release();
}

class TCibleCommandes : public TObject
{
  VN_CLASSE(TCibleCommandes, TObject)
public:
  // Stores name and tag as one string, so a single vector comparison proves the order of the calls
  // and what each received.
  void Executer(TDbgCommand& ACommande) { Recus.push_back(ACommande.Name + ":" + std::to_string(ACommande.Tag)); }
  std::vector<std::string> Recus;
};

TEST(InfosDebug, LesCommandesGardentLeurOrdreEtLeursValeurs)
{
  TCibleCommandes LCible;
  TDbgCommandList LListe;
  // The arguments after the name are the callback, the tag and the data pointer. The callback
  // keeps the address of LCible, so the target has to outlive the calls made further down.
  LListe.AjouterCommande("ShowCaption := True", TDbgCommand::TCmdProc(&LCible, &TCibleCommandes::Executer), 1, &LCible);
  LListe.AjouterOuvertureUnite("Source de la table", "TXiTableAffEleves");
  LListe.AjouterCommande("ShowCaption := False", TDbgCommand::TCmdProc(&LCible, &TCibleCommandes::Executer), 0, nullptr);

  ASSERT_EQ(LListe.Count(), 3);
  EXPECT_EQ(LListe[0].Name, "ShowCaption := True");
  EXPECT_EQ(LListe[0].ClassName, "");
  EXPECT_EQ(LListe[0].Data, &LCible);
  EXPECT_FALSE(LListe[0].Event);

  const TDbgCommand& LOuverture = LListe[1];
  EXPECT_EQ(LOuverture.Name, "Source de la table");
  EXPECT_EQ(LOuverture.ClassName, "TXiTableAffEleves");
  EXPECT_FALSE(LOuverture.Execute);
  EXPECT_FALSE(LOuverture.Event);
  EXPECT_EQ(LOuverture.Tag, 0);
  EXPECT_EQ(LOuverture.Data, nullptr);

  // The unit opening has no Execute and is passed over, so three entries produce two calls. Each
  // command is handed to its own callback, which is how the tag reaches the target.
  for (TDbgCommand& LCommande : LListe)
    if (LCommande.Execute)
      LCommande.Execute(LCommande);
  EXPECT_EQ(LCible.Recus, (std::vector<std::string>{"ShowCaption := True:1", "ShowCaption := False:0"}));
}

TEST(InfosDebug, LesFormatsDeRectangleEtDErreur)
{
  EXPECT_EQ(FormaterRectDebug(Rect(1, 2, 30, 40)), "(1,2) (30,40)");
  // Coordinates are printed as given: a bottom of -1 above a top of 0 is neither swapped nor
  // clipped.
  EXPECT_EQ(FormaterRectDebug(Rect(-5, 0, 0, -1)), "(-5,0) (0,-1)");
  EXPECT_EQ(FormaterRectDebug(TRect{}), "(0,0) (0,0)");
  EXPECT_EQ(FormaterErreurDebug("Skin absent"), "<div style=\"color: red; font-weight: bold;\">Skin absent</div>");
  // Not escaped: the text may be HTML itself.
  EXPECT_EQ(FormaterErreurDebug("<b>a & b</b>"), "<div style=\"color: red; font-weight: bold;\"><b>a & b</b></div>");
}

// A control that offers both, as the skinned panel does.
class TControleDebug : public TObjetInterfacable, public IInfoDebug, public ICommandesDebug
{
  VN_CLASSE(TControleDebug, TObjetInterfacable, IInfoDebug, ICommandesDebug)
public:
  std::unique_ptr<TypeDicoDebug> GetInfosDebug(TypesDebugGenerique AGenres) override
  {
    DemandesRecues = AGenres;
    auto LDico = std::make_unique<TypeDicoDebug>();
    LDico->AjouterInfo(dgInfos, FormaterRectDebug(Rect(0, 0, 10, 10)));
    return LDico;
  }
  // Builds a new empty list for each call and gives it to the caller, hence the count of 0 in the
  // test below.
  std::unique_ptr<TDbgCommandList> GetCommandesDebug() override { return std::make_unique<TDbgCommandList>(); }
  TypesDebugGenerique DemandesRecues;
};

TEST(InfosDebug, LInspecteurTrouveLesDeuxInterfacesParLeursIdentifiants)
{
  EXPECT_EQ(IInfoDebug::IID, TGUID::Depuis("{F5184480-4CA9-4F10-9080-C198C66A1602}"));
  EXPECT_EQ(ICommandesDebug::IID, TGUID::Depuis("{D1C61374-9EB3-4179-8008-1CEA370231E3}"));
  EXPECT_EQ(IHTMLMemoDebug::IID, TGUID::Depuis("{9B870640-D837-4F84-99FE-58C6053ABB33}"));

  IPtr<IInfoDebug> LInfos(Creer<TControleDebug>());
  IPtr<ICommandesDebug> LCommandes;
  // Supports fills LCommandes from the object that LInfos holds. It is an ASSERT because the code
  // below dereferences the result.
  ASSERT_TRUE(Supports(LInfos, LCommandes));
  std::unique_ptr<TypeDicoDebug> LDico = LInfos->GetInfosDebug({dgInfos, dgErreur});
  ASSERT_NE(LDico, nullptr);
  EXPECT_EQ(Texte(*LDico, dgInfos), "(0,0) (10,10)");
  EXPECT_EQ(LCommandes->GetCommandesDebug()->Count(), 0);
}
}  // namespace
