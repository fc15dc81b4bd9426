#pragma once
// The application's skin service (IGestionSkin): the skin data of kinds 0 and 1, the light and
// dark colour sets offered by the choosers, colour sets by number, the application's colour
// set and the gauge animation. It follows the window colour-set event of the global events
// registry when it is given one.
//
// The platform has no style engine: with the library option themeactif the service switches the
// drawing layer's dark mode by the option ModeSombre (light otherwise), and a style file
// (chargementdepuisfichier) cannot be loaded, which is traced once.
//
//   IPtr<IGestionSkin> LSkin(Creer<TGestionSkin>(LGestionnaireEvenements, GOptionsLibrairies.GestionThemesVCL));
//   LSkin->AffecterSkinData(LFiche, 0);

#include <map>
#include <memory>
#include <vector>

#include "AdminServeur/Application/JeuCouleursFenetre.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_RESOURCESTRING(GestionSkin_RS_StyleFichierImpossible_S, "Le thème %s ne peut pas être chargé : aucun moteur de styles.");

// The trace of the skin service.
inline constexpr const char* NomTraceGestionSkin = "GestionSkin";

class TGestionSkin : public TObjetInterfacable, public IGestionSkin
{
  VN_CLASSE(TGestionSkin, TObjetInterfacable, IGestionSkin)
public:
  // AGestionnaire: the global events registry's invokers (nil: no event followed).
  TGestionSkin(TGestionnaireInvocateursMultiples* AGestionnaire, const TypeOptionsLibrairies_GestionThemesVCL& AOptions);
  ~TGestionSkin() override;

  TVnSkinData* GetSkinData(int32_t AGenre) override;
  void AffecterSkinData(TControl* AControl, int32_t AGenre) override;
  TJeuxCouleurs GetJeuxCouleursSkin(int32_t AGenre) override;
  TJeuxCouleurs GetJeuxCouleursParNumero(int32_t ANumero) override;
  void SetJeuxCouleursParNumero(int32_t ANumero, const TJeuxCouleurs& AJeu) override;
  int32_t NombreJeuxCouleursClairs() override { return static_cast<int32_t>(FClairs.size()); }
  std::string NomJeuxCouleursClairs(int32_t APosition) override;
  bool ChercherJeuxCouleursClairs(const std::string& ANom, TJeuxCouleurs& AJeu) override;
  TJeuxCouleurs GetJeuxCouleursClairs(int32_t APosition) override;
  int32_t NombreJeuxCouleursSombres() override { return static_cast<int32_t>(FSombres.size()); }
  std::string NomJeuxCouleursSombres(int32_t APosition) override;
  bool ChercherJeuxCouleursSombres(const std::string& ANom, TJeuxCouleurs& AJeu) override;
  TJeuxCouleurs GetJeuxCouleursSombres(int32_t APosition) override;
  TJeuxCouleurs GetJeuxCouleursApplication() override { return FJeuApplication; }
  void SetJeuxCouleursApplication(const TJeuxCouleurs& AJeu) override;
  TProgressionAnimation GetAnimationJauge() override { return FAnimation; }
  void SetAnimationJauge(TProgressionAnimation AAnimation) override;

  // Whether the service answers the drawing layer's dark mode (themeactif).
  bool ModeSombreInscrit() const { return FInscriptionModeSombre != nullptr; }

private:
  class TAbonne;
  void CreerSkinData(int32_t AGenre);
  void SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeu);

  std::vector<TObjetPossede<TVnSkinData>> FSkinData;
  std::vector<TJeuxCouleurs> FClairs, FSombres;
  TJeuxCouleurs FSombreParDefaut;
  std::map<int32_t, TJeuxCouleurs> FParNumero;
  TJeuxCouleurs FJeuApplication;
  TProgressionAnimation FAnimation = atComboPapillon;
  IPtr<TObjInvocateurMultipleInterface> FInvocateur;
  IPtr<IInterface> FAbonne;
  std::unique_ptr<TInscriptionService<ILecteurModeSombre>> FInscriptionModeSombre;
};
