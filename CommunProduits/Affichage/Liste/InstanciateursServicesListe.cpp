/*
 * Hands out the list's dialog factories and runs the makers they hold. A request returns the
 * stored factory if there is one; otherwise the chooser and viewer factories are built on the spot
 * from copies of the makers known at that moment. Makers set later therefore reach later
 * factories, not those already handed out.
 */
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Xi/Xi.h"
#include "Plateforme/Vcl/Forms.h"

// Calling an empty std::function throws, hence the test before the call.
IPtr<IFicheCPChoixColonne> TInstanciateurFicheCPColonne::CreerFiche(TWinControl* AOwner) { return FCreateur ? FCreateur(AOwner) : nullptr; }

IPtr<IFicheCPChoixColonne>
TInstanciateurFicheCPColonne::CreerFicheDynamique(TWinControl* AOwner,
                                                  const std::vector<IPtr<IUtilitaireAffichageColonneDynamique>>& AUtilitaires)
{
  return FCreateurDynamique ? FCreateurDynamique(AOwner, AUtilitaires) : nullptr;
}

// Checks the table step by step, each failure with its own message, before the maker is called.
IPtr<IFicheVisuTableAff> TInstanciateurVisualisateurTableAffXi::CreerVisualisateur(TControl* AListe, const TRect& APosition,
                                                                                   const IPtr<IInterfaceurListe>& AInterfaceur,
                                                                                   const IPtr<IHandlerEventFicheVisuTableAff>& AHandler,
                                                                                   TVnSkinData* ASkinData, bool AOption)
{
  if (!AInterfaceur) {
    (void)AfficherInformation(InstanciateursServicesListe_RS_SansInterfaceurListe.Texte(), "");
    return nullptr;
  }
  IPtr<IGetCustomXi> LGetXi;
  // Supports fills LGetXi on success, which makes the call below possible.
  if (!Supports(AInterfaceur, LGetXi)) {
    (void)AfficherInformation(InstanciateursServicesListe_RS_SansGetCustomXi.Texte(), "");
    return nullptr;
  }
  TCustomXi* LXi = LGetXi->GetCustomXi();
  // The list's own form comes first, then the main form; the parent stays null when neither
  // exists.
  TCustomForm* LParent = AListe ? AListe->ParentForm() : nullptr;
  if (!LParent && Application)
    LParent = Application->GetMainForm();
  if (!LXi) {
    (void)AfficherInformation(InstanciateursServicesListe_RS_XiNonAssigne.Texte(), "");
    return nullptr;
  }
  // A missing maker gives nil with no message, unlike the failures above.
  return FCreateur ? FCreateur(LParent, APosition, LXi, AInterfaceur, AHandler, ASkinData, AOption) : nullptr;
}

IPtr<IInstanciateurFicheChoixColonne> TInstanciateursServicesListe::GetInstanciateurChoixColonne()
{
  // A stored factory takes precedence over the makers, which are then not consulted.
  if (FInstanciateurChoixColonne)
    return FInstanciateurChoixColonne;
  // Copied, so that the moves at the end leave the set's own makers intact for the next request.
  TCreateurFicheChoixColonne LCreateur = FCreateurFiche;
  // The plain and dynamic makers fall back separately: setting one leaves the default dialog for
  // the other. The combo maker is captured by value, so the lambda does not depend on this
  // object's lifetime.
  if (!LCreateur)
    LCreateur = [LCombo = FCreateurCombo](TWinControl* AOwner) {
      return IPtr<IFicheCPChoixColonne>(Creer<TFicheCPChoixColonne>(AOwner, LCombo));
    };
  TCreateurFicheChoixColonneDynamique LCreateurDynamique = FCreateurFicheDynamique;
  if (!LCreateurDynamique)
    LCreateurDynamique = [LCombo = FCreateurCombo](TWinControl* AOwner,
                                                   const std::vector<IPtr<IUtilitaireAffichageColonneDynamique>>& AUtilitaires) {
      return IPtr<IFicheCPChoixColonne>(Creer<TFicheCPChoixColonneDynamique>(AOwner, AUtilitaires, LCombo));
    };
  return IPtr<IInstanciateurFicheChoixColonne>(Creer<TInstanciateurFicheCPColonne>(std::move(LCreateur), std::move(LCreateurDynamique)));
}

IPtr<IInstanciateurVisuTableAff> TInstanciateursServicesListe::GetInstanciateurVisuTableAff()
{
  if (FInstanciateurVisuTableAff)
    return FInstanciateurVisuTableAff;
  // No default exists here: with no maker set, the factory still checks the table, then returns
  // nil.
  return IPtr<IInstanciateurVisuTableAff>(Creer<TInstanciateurVisualisateurTableAffXi>(FCreateurVisualisateur));
}

IPtr<IInstanciateurStatistiquesListe> TInstanciateursServicesListe::GetInstanciateurStatistiques() { return FInstanciateurStatistiques; }
