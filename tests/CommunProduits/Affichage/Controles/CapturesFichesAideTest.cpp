// The look of a help sheet of type 3 (a confirmation with Oui and Non) in a real window, from a
// sheet of the test's own folder. The confirmation box itself comes with the message boxes; here
// the maker gives the plain dialog around the sheet's HTML viewer.
#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Controles/RessourcesHtmlEssais.h"
#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
class TFabriqueBoitesCapture : public TObjetInterfacable, public IFabriqueBoitesFiches
{
  VN_CLASSE(TFabriqueBoitesCapture, TObjetInterfacable, IFabriqueBoitesFiches)
public:
  TVnCustomBoiteDeDialogue* CreerBoiteFiche(TComponent* AOwner, int32_t, TVnBDBoutons ABoutons, const std::string& ATitre,
                                            TControl* ACorps) override
  {
    return TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(AOwner, ABoutons, ATitre, ACorps);
  }
};
}  // namespace

TEST(CapturesFichesAideDeathTest, FicheDeConfirmation)
{
  VN_COMPARER_CAPTURE(
    "Controles/FicheAideConfirmation",
    []() -> HWND {
      namespace fs = std::filesystem;
      const fs::path LDossier = fs::temp_directory_path() / ("FichesAideCapture-" + TGUID::Nouveau().Texte());
      fs::create_directories(LDossier);
      std::ofstream(LDossier / "Index.txt") << "MFicheSuppression\tSuppression.json\n";
      std::ofstream(LDossier / "Suppression.json")
        << R"({"type":3,"titre":"Supprimer le serveur","width":420,"boutons":{"_T":18,"V":"10"},)"
           R"("html":{"_T":23,"V":"<p>Le serveur <b>Collège Jean Moulin</b> ne sera plus administré par cette console.</p>)"
           R"(<p>Ses bases et ses sauvegardes restent sur le disque.</p><p><i>Voulez-vous continuer ?</i></p>"}})";
      DefinirDossierRessourcesHtml(LDossier.string());
      static TInscriptionService<IFabriqueBoitesFiches> LBoites(IPtr<IFabriqueBoitesFiches>(Creer<TFabriqueBoitesCapture>()));
      auto* LEditeur = Creer<TVnTraductionEditeur>(Application);
      if (!LEditeur->ChargerFiche("MFicheSuppression") || !LEditeur->Boite())
        return HWND(0);
      TVnCustomBoiteDeDialogue* LBoite = LEditeur->Boite();
      LBoite->SetPosition(poDesigned);
      LBoite->SetLeft(40);
      LBoite->SetTop(40);
      LBoite->Show();
      return LBoite->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
