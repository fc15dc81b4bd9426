#pragma once
// The pages of an administrable entity as display objects: each tab of the main window's vertical
// strip is a TOngletAS with its three icon pictures and the instanciator that makes its frame on
// demand; a user activation of a page of a locked entity goes through the entity's unlocking.
//
//   IPtr<TCollectionAffichage> LPages(Creer<TCollectionAffichage>(nullptr));
//   auto* LOnglet = Creer<TOngletAS>(LPages.get(), "Securite", LServeur);
//   LOnglet->SetIcone("ConsoleSecurite");
//   LOnglet->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurSecurite>(LServeur));

#include <memory>

#include "AdminServeur/Application/CollectionAffichage.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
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
