#pragma once
// The graphic level of the maker's full graphical applications, above the common level: the
// skinned message boxes come first, so that a refusal of the common checks already reads as a
// skinned box; then the skin, the image cache, the hints, the assertion box and the longest hint
// pause; last, the application's data folder must be writable, or start-up ends.
//
// The data folder keeps the permissions it was created with (the user's own): start-up only
// tests it. Widening it to every local user would let any of them rewrite the settings that an
// administrator's console reads.

#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Application/ApplicationCommuneVarne.h"
#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"
#include "CommunProduits/Affichage/Debogage/I_EspionStructure.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_RESOURCESTRING(ApplicationCommuneGraphique_RS_DroitsDossier_S,
                  "Vous devez avoir les droits en écriture sur le dossier \"%s\" pour continuer.\r\nVoulez-vous corriger les "
                  "droits sur ce dossier en tant qu'administrateur Windows ?");
VN_RESOURCESTRING(ApplicationCommuneGraphique_RS_AttributionDroits, "Attribution des droits");
VN_RESOURCESTRING(ApplicationCommuneGraphique_RS_DroitsInsuffisants, "Droits insuffisants");

class THintManager;
class TTraceSimple;
struct IGestionSkin;

// The traces every graphical mode keeps, active, below the data folder's "Journaux/Traces": the
// skin service's, the questions answered without being shown, and the failed readings of the
// connected users. Each file is named after its trace.
std::vector<std::string> NomsTracesApplicationGraphique();
std::string CheminTraceApplicationGraphique(const std::string& ADossierDonnees, const std::string& ANomTrace);

class TApplicationCommuneGraphique : public TApplicationCommuneVarne
{
  VN_CLASSE(TApplicationCommuneGraphique, TApplicationCommuneVarne)
public:
  using TApplicationCommuneVarne::TApplicationCommuneVarne;
  ~TApplicationCommuneGraphique() override;

protected:
  void Initialiser() override;
  void Finaliser() override;
  // F11 released opens the control-tree inspector when the developer option asks for it; the
  // key then goes no further.
  void SurMessageApplication(TMsg& AMsg, bool& ATraite) override;

  // Opens the control-tree inspector on the control under the mouse; false when none was opened
  // (no control there, or an inspector is open already). Its factory is made on first use and
  // kept, with the options of the last opening, until Finaliser.
  virtual bool OuvrirEspionStructure();
  // The handler at the bottom of the message stack: the skinned boxes.
  virtual IPtr<IGestionMessageSimple> CreerGestionMessages();
  // The application's data folder, created when missing; empty when no folder service is known.
  virtual std::string DossierDonnees();
  // Whether the folder's access rights can be repaired by the elevated configuration mode: only
  // once the machine-configuration subsystem has registered its launcher.
  virtual bool PeutReparerDroitsDossier();
  // Runs the elevated configuration mode titled "Attribution des droits" over the folder, and
  // waits for its end.
  virtual void ReparerDroitsDossier(const std::string& ADossier);

private:
  void VerifierDossierDonnees();
  void CreerTraces();

  IPtr<IGestionSkin> FGestionSkin;
  THintManager* FHintMgr = nullptr;
  std::unique_ptr<TInscriptionService<IInstanciateursServicesComposants>> FInscriptionComposants;
  std::unique_ptr<TInscriptionService<ILecteurOptionDebugHtml>> FInscriptionOptionDebugHtml;
  std::unique_ptr<TInscriptionService<ILecteurInspectionStructure>> FInscriptionInspectionStructure;
  IPtr<IInstanciateurFicheEspionStructureF11> FInstanciateurF11;
  std::vector<TTraceSimple*> FTraces;
};
