// What the sender sees once a support request has gone, or failed to: the outcome box that the
// sending shows, drawn by the skinned message service.
#include "AdminServeur/Assistance/CourrierAssistanceSimple.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// A request whose road answers a prepared outcome, as the assistance service words it.
class TCourrierResultatPrepare : public TCourrierAssistanceSimple
{
public:
  TCourrierResultatPrepare(IPtr<IResultat> AResultat)
      : TCourrierAssistanceSimple(IPtr<IInformationApplication>(Creer<TInformationApplication>(
                                    "ESSAI", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune)),
                                  nullptr, nullptr),
        FResultat(std::move(AResultat))
  {}
  // Answering me_Smtp goes with the override below: the request takes the e-mail road, and that
  // road hands back the prepared outcome without looking at the mail, so nothing leaves the
  // machine.
  TypeMethodeEnvoi GetMethodeEnvoi() override { return me_Smtp; }
  IPtr<IResultat> EnvoyerParSmtp(TEnvoiCourriersHtml&) override { return FResultat; }

private:
  IPtr<IResultat> FResultat;
};

// The message service that keeps the whole request of each box, its display options included.
class TMessagesRetenusEssai : public TMessagesSimplesEssai
{
  VN_CLASSE(TMessagesRetenusEssai, TMessagesSimplesEssai)
public:
  // Keeps the two display arguments, then lets the base class record the box itself in Boites.
  // Both fields hold the last call's values, so they match Boites.front() only while a single box
  // has been asked for, which BoiteResultat checks.
  int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                   TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre, TypeEmpilement AEmpilement,
                   TypeOptionsMessage AOptions) override
  {
    AjusterLargeur = AAjusterLargeur;
    Options = AOptions;
    return TMessagesSimplesEssai::Afficher(AAfficher, ATexte, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur, AAttendre, AEmpilement,
                                           AOptions);
  }
  bool AjusterLargeur = false;
  TypeOptionsMessage Options;
};

// The box the sending asks for, shown by the skin as the user sees it.
HWND BoiteResultat(bool AReussi)
{
  IPtr<TResultatContactAssistance> LResultat(Creer<TResultatContactAssistance>());
  // On success the outcome carries one sentence. On failure it carries two lines, the general
  // sentence and then, after the line break, the detail with HTTP status 503, so the box has to
  // show a multi-line text.
  if (AReussi)
    LResultat->SetSucces(GestionContactAssistance_RS_EnvoiReussi.Texte());
  else
    LResultat->SetEchec(GestionContactAssistance_RS_EnvoiEchoue.Texte() + "\r\n" +
                        "Le service d'assistance a fait une réponse inattendue (statut HTTP 503) : Maintenance en cours");
  // Declared outside the block below because the recorded box is read again after the request and
  // the registration have ended.
  IPtr<TMessagesRetenusEssai> LRetenues(Creer<TMessagesRetenusEssai>());
  {
    // The inner block bounds the life of the registration and of the request: the recorder serves
    // the sending, and the skin is created after both are gone.
    TInscriptionMessagesSimplesEssai LInscription(IPtr<TMessagesSimplesEssai>(LRetenues.get()));
    auto LCourrier = CreerCourrierAssistance<TCourrierResultatPrepare>(IPtr<IResultat>(LResultat.get()));
    LCourrier->SetNumeroClient("16335");
    LCourrier->SetEmailContact("support@editeur.fr");
    // The sending must report the same outcome as the one prepared, so with AReussi false a false
    // answer is the expected one. It must also have asked for exactly one box. Otherwise the null
    // handle is returned and no box is shown.
    if (LCourrier->EnvoyerMailAssistance(false, "") != AReussi || LRetenues->Boites.size() != 1)
      return 0;
  }
  IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
  const TMessagesSimplesEssai::TBoite& B = LRetenues->Boites.front();
  (void)LSkin->Afficher(true, B.Texte, B.Titre, B.Genre, B.Boutons, nullptr, LRetenues->AjusterLargeur, false, emEmpile,
                        LRetenues->Options);
  // Afficher does not give back the window, so the box is looked for among the components that
  // Application owns. Going from the last to the first finds the most recent one. This works
  // because AAttendre is false above: the call returns without waiting for an answer.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* LBoite = dynamic_cast<TVnCustomMessage*>(Application->Components(i))) {
      LBoite->Show();
      return LBoite->Handle();
    }
  return 0;
}
}  // namespace

// GoogleTest runs the suites whose name ends in DeathTest before the others, so the suffix has an
// effect and must survive a renaming.
TEST(CapturesCourrierAssistanceDeathTest, DemandeEnvoyee)
{
  // The lambda turns the function with a parameter into one without. The parentheses around the
  // tolerance are needed: the preprocessor does not treat braces as grouping and would split the
  // argument at the comma.
  VN_COMPARER_CAPTURE(
    "Assistance/DemandeEnvoyee", []() -> HWND { return BoiteResultat(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesCourrierAssistanceDeathTest, DemandeNonEnvoyee)
{
  VN_COMPARER_CAPTURE(
    "Assistance/DemandeNonEnvoyee", []() -> HWND { return BoiteResultat(false); }, (TToleranceCapture{24, 0.002}));
}
