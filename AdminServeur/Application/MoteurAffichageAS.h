#pragma once
// The pages of an administrable entity as display objects: each tab of the main window's vertical
// strip is a TOngletAS with its three icon pictures and the instanciator that makes its frame on
// demand; a user activation of a page of a locked entity goes through the entity's unlocking.
//
//   IPtr<TCollectionAffichage> LPages(Creer<TCollectionAffichage>(nullptr));
//   auto* LOnglet = Creer<TOngletAS>(LPages.get(), "Securite", LServeur);
//   LOnglet->SetIcone("ConsoleSecurite");
//   LOnglet->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurSecurite>(LServeur));
//
// The main window shows them in a TVnControleCollectionAffichageAS (vertical, one TGraphicOngletAS
// per page) and hears of the page to show through its page-change event. The servers describe
// their pages as rows; TConstructeurPagesServeurAdministre, registered under
// IConstructeurPagesServeurAdministre, makes the tabs and asks the page units' makers for the
// instanciators.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "AdminServeur/Application/CollectionAffichage.h"
#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "Plateforme/Vcl/Controls.h"

struct IInstanciateurFrameAS : IInterface
{
  VN_IID(IInstanciateurFrameAS, "{E5BA6A0D-FAAA-4ACC-86B6-2A635DC0B12F}");
  // The page's frame; the caller owns it.
  virtual TControl* CreerFrame(TComponent* AOwner) = 0;
};

// The base of every page instanciator: the entity whose page it makes.
class TInstanciateurFrameAS : public TObjetInterfacable, public IInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameAS, TObjetInterfacable, IInstanciateurFrameAS)
public:
  explicit TInstanciateurFrameAS(TEntiteAdministrable* AEntite) : FEntite(AEntite) {}
  TControl* CreerFrame(TComponent* AOwner) override = 0;

protected:
  TEntiteAdministrable* FEntite;  // weak: the entity owns its pages
};

// The activation value the tab strips give when the user chose the page.
inline constexpr uint8_t ActivationUtilisateur = 1;

class TAffichageAS : public TObjetAffichage
{
  VN_CLASSE(TAffichageAS, TObjetAffichage)
public:
  TAffichageAS(TCollectionAffichage* ACollection, const std::string& ACle, TEntiteAdministrable* AEntite);
  TEntiteAdministrable* GetEntite() const { return FEntite; }

  IPtr<IInstanciateurFrameAS> Instanciateur;  // nil for a page without frame

private:
  // The user reaches a page of a locked entity only by unlocking it (which may ask to log in);
  // the program's own activations always pass.
  void SurAvantActivation(TObjetAffichage* AObjet, uint8_t AValeur, bool& AAutoriser);

  TEntiteAdministrable* FEntite;  // weak: it owns its page collection
};

class TOngletAS : public TAffichageAS
{
  VN_CLASSE(TOngletAS, TAffichageAS)
public:
  // With an empty sub-collection of its own.
  TOngletAS(TCollectionAffichage* ACollection, const std::string& ACle, TEntiteAdministrable* AEntite);

  // Empty: no icon. Otherwise the three states (normal, disabled, selected) of the strip of that name.
  void SetIcone(const std::string& ANomRessource);
  const TVnPngImage* GetImageNormale() const { return FImageNormale.get(); }
  const TVnPngImage* GetImageDesactivee() const { return FImageDesactivee.get(); }
  const TVnPngImage* GetImageSelectionnee() const { return FImageSelectionnee.get(); }

private:
  std::unique_ptr<TVnPngImage> FImageNormale;
  std::unique_ptr<TVnPngImage> FImageDesactivee;
  std::unique_ptr<TVnPngImage> FImageSelectionnee;
};

// The drawn tab of a TOngletAS: its icon in three states left, the caption beside it, a rounded
// background when selected or hovered.
class TGraphicOngletAS : public TGraphicTab
{
  VN_CLASSE(TGraphicOngletAS, TGraphicTab)
public:
  using TGraphicTab::TGraphicTab;
  TOngletAS* GetOngletAS() const { return dynamic_cast<TOngletAS*>(GetObjet()); }
  // The normal picture's size (0 x 0 without icon).
  TSize TailleIcone() const;

  void DessinerLibelle() override;
  bool ReclicAutorise() override { return true; }
  void DessinerSeparateur() override {}
  void DessinerFondSelectionne() override;
  void DessinerFondSurvole() override;
  void DessinerFondNormal() override;
  void PreparerPolice() override;
  TRect RectangleLibelle() override;
  int LargeurNecessaire(int AModeLibelle) override;

private:
  void DessinerFondArrondi(TColor ACouleur);
};

using TNotifyChangementPageAS = TDelegue<void(TObject* ASender, TAffichageAS* APage)>;

// The main window's strip of an entity's pages, top to bottom.
class TVnControleCollectionAffichageAS : public TVnControleCollectionAffichage
{
  VN_CLASSE(TVnControleCollectionAffichageAS, TVnControleCollectionAffichage)
public:
  explicit TVnControleCollectionAffichageAS(TComponent* AOwner = nullptr);
  bool EstBarreGroupes() override { return false; }
  void ActiverPage(TGraphicTab* AOnglet, uint8_t AValeur) override;
  // The personalisation's colours: the selected tab in CouleurFoncee, a hovered one in CouleurClaire.
  const TJeuxCouleurs& GetJeuCouleurs() const { return FJeuCouleurs; }
  void SetJeuCouleurs(const TJeuxCouleurs& A);

  TNotifyChangementPageAS OnChangementPage;

private:
  TJeuxCouleurs FJeuCouleurs;
};

// Makes the instanciator of one kind of page with the server and the row's own arguments (the
// server gives the HTTP sessions, the wait service, the form manager and the image cache).
using TCreateurInstanciateurPageAS = std::function<IPtr<IInstanciateurFrameAS>(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                               const TypeInstanciateurPageServeurAdministre& AArguments)>;

// The page engine as the servers reach it: one TOngletAS per row. A kind of page whose unit gave
// no maker gets a tab without frame.
class TConstructeurPagesServeurAdministre : public TObjetInterfacable, public IConstructeurPagesServeurAdministre
{
  VN_CLASSE(TConstructeurPagesServeurAdministre, TObjetInterfacable, IConstructeurPagesServeurAdministre)
public:
  void DefinirCreateur(TypePageServeurAdministre APage, TCreateurInstanciateurPageAS ACreateur);
  IPtr<ICollectionAffichage> CreerCollectionAffichage(TGestionServeurAdministreServeurHalvec* AServeur,
                                                      const std::vector<TypeLignePageServeurAdministre>& ALignes) override;

private:
  std::array<TCreateurInstanciateurPageAS, psaAdministrationADistance + 1> FCreateurs;
};

// The registration in the extension registry, for the level of the console that creates the
// main window (and its removal at that level's end).
void InscrireConstructeurPagesServeurAdministre(const IPtr<TConstructeurPagesServeurAdministre>& AConstructeur);
void DesinscrireConstructeurPagesServeurAdministre();
