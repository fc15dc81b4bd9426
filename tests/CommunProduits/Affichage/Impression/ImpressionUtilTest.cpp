/*
 * Runs print exceptions, their messages, the font guard and the debug frame through checks on
 * recorded results. In the table test, each exception is really thrown, caught as std::exception
 * and handed to TExceptionImpression::Traiter; its answer and the message boxes noted by the
 * fixture's recorder are then compared with the expected row. Drawing goes to a canvas that stores
 * polylines beside the texts kept by its base class, so shapes and captions are read back as data.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Impression/ImpressionDebug.h"
#include "CommunProduits/Affichage/Impression/ImpressionUtil.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
const std::string Avertissement = "3|";

class ExceptionImpression : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserFenetres(bfHeadless); }
  void TearDown() override { FinaliserFenetres(); }
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Initialised from FMessages, so it must stay declared after it; destruction runs the other way
  // round.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
};

// Records the frames drawn, with the pen they were drawn in.
class TCanvasCadres : public TCanvasMetriquesFixes
{
public:
  struct TCadre
  {
    std::vector<TPoint> Points;
    TPenStyle Style;
    TColor Couleur;
  };
  // The pen's style and colour are copied at the call, so restoring the pen afterwards does not
  // alter the record.
  void Polyline(const std::vector<TPoint>& APoints) override { Cadres.push_back({APoints, Pen().GetStyle(), Pen().GetColor()}); }
  std::vector<TCadre> Cadres;
};
}  // namespace

TEST_F(ExceptionImpression, TraiterSelonLaClasse)
{
  struct TCas
  {
    std::function<void()> Lever;
    bool Traitee;
    std::vector<std::string> Textes, Titres;
  };
  // Three outcomes: handled with one message, handled silently (interruption, error already told),
  // and refused with false and no message, as for EExceptionImpression itself.
  const TCas LCas[] = {
    {[] { throw EExceptionImpressionInterruption("arrêt"); }, true, {}, {}},
    {[] { throw EExceptionImpressionAucuneDonnee(); }, true, {Avertissement + "Aucune donnée à imprimer !"}, {""}},
    {[] { throw EExceptionImpressionImpossibleEspace(""); },
     true,
     {Avertissement + "Espace trop restreint sur la page."},
     {"Impression impossible !"}},
    {[] { throw EExceptionImpressionImpossibleEspace("Le tableau des notes"); },
     true,
     {Avertissement + "Espace trop restreint sur la page.\r\nLe tableau des notes"},
     {"Impression impossible !"}},
    {[] { throw EExceptionImpressionErreur("déjà dit"); }, true, {}, {}},
    {[] { throw EExceptionImpressionAucunDestinataireValide(3); },
     true,
     {Avertissement + "Aucun destinataire valide pour le type de sortie sélectionné (0/3)\r\nConsultez l'aperçu pour plus de détails"},
     {""}},
    {[] { throw EExceptionImpressionAnnoncee("Imprimante hors ligne"); }, true, {Avertissement + "Imprimante hors ligne"}, {""}},
    {[] { throw EExceptionImpression("interne"); }, false, {}, {}},
    {[] { throw EAbortImpression("silence"); }, false, {}, {}},
    {[] { throw Exception("ordinaire"); }, false, {}, {}},
    {[] { throw std::runtime_error("bibliothèque"); }, false, {}, {}},
  };
  for (size_t i = 0; i < std::size(LCas); ++i) {
    // The recorder is shared by the whole loop; without clearing, a silent case would show the
    // previous case's text.
    FMessages->Textes.clear();
    FMessages->Titres.clear();
    try {
      LCas[i].Lever();
    } catch (const std::exception& E) {
      EXPECT_EQ(TExceptionImpression::Traiter(E), LCas[i].Traitee) << i;
    }
    EXPECT_EQ(FMessages->Textes, LCas[i].Textes) << i;
    EXPECT_EQ(FMessages->Titres, LCas[i].Titres) << i;
  }
}

TEST(ExceptionsImpression, Messages)
{
  // The empty reason adds no blank line: three reasons give two lines under the heading.
  EXPECT_EQ(EExceptionImpressionToutesSourcesIncompatibles({"Pas d'élève", "", "Classe vide"}).Message,
            "Aucune donnée à imprimer !\r\nPas d'élève\r\nClasse vide");
  EXPECT_EQ(EExceptionImpressionToutesSourcesIncompatibles(std::vector<std::string>{}).Message, "Aucune donnée à imprimer !");
  const std::string LMessage = EExceptionImpressionAucunDestinataireValide(12).Message;
  EXPECT_EQ(LMessage.substr(0, LMessage.find("\r\n")), "Aucun destinataire valide pour le type de sortie sélectionné (0/12)");
}

TEST(FontSauvegarde, RemetLaPoliceAussiApresUnEchec)
{
  TFont LPolice;
  LPolice.SetPixelsPerInch(600);
  LPolice.SetName("Arial");
  LPolice.SetSize(10);
  try {
    // Declared inside the try block so that unwinding destroys it before the handler runs; the
    // checks below then see the restored font.
    TFontSauvegarde LGarde(&LPolice);
    LPolice.SetName("Courier New");
    LPolice.SetSize(60);
    LPolice.SetColor(clRed);
    throw EExceptionImpression("échec");
  } catch (const EExceptionImpression&) {}
  EXPECT_EQ(LPolice.GetName(), "Arial");
  EXPECT_EQ(LPolice.GetSize(), 10);
  EXPECT_EQ(LPolice.GetPixelsPerInch(), 600);
  EXPECT_EQ(LPolice.GetColor(), clWindowText);
  {
    // A null font is accepted: construction and destruction must both get by without one.
    TFontSauvegarde LSansPolice(nullptr);
  }
}

TEST(TraceDebug, CadreEtTexte)
{
  TCanvasCadres c;
  c.Font().SetHeight(-10);
  c.Pen().SetColor(clGreen);
  TTraceDebug::TraceZone(c, Rect(10, 20, 410, 120), clRed, "En-tête");
  ASSERT_EQ(c.Cadres.size(), 1u);
  // Five points, the first repeated to close the outline; right and bottom are used as given, 410
  // and 120.
  EXPECT_EQ(c.Cadres[0].Points, (std::vector<TPoint>{{10, 20}, {410, 20}, {410, 120}, {10, 120}, {10, 20}}));
  EXPECT_EQ(c.Cadres[0].Style, psDashDot);
  EXPECT_EQ(c.Cadres[0].Couleur, clRed);
  ASSERT_EQ(c.Textes().size(), 1u);
  EXPECT_EQ(c.Textes()[0].Texte, "En-tête");
  // Centred in the zone.
  const TRect& t = c.Textes()[0].Rect;
  EXPECT_NEAR((t.Left + t.Right) / 2, 210, 1);
  EXPECT_NEAR((t.Top + t.Bottom) / 2, 70, 1);
  // Pen and font as they were.
  EXPECT_EQ(c.Pen().GetStyle(), psSolid);
  EXPECT_EQ(c.Pen().GetColor(), clGreen);
  EXPECT_EQ(c.Font().GetHeight(), -10);

  // Vider empties the recorded texts but not Cadres, hence two frames below; the empty caption
  // draws no text.
  c.Vider();
  TTraceDebug::TraceZone(c, Rect(0, 0, 50, 50), clBlue, "");
  EXPECT_EQ(c.Cadres.size(), 2u);
  EXPECT_TRUE(c.Textes().empty());
}
