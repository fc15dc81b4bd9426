#include "AdminServeur/Application/MoteurAffichageAS.h"

#include <algorithm>

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

TAffichageAS::TAffichageAS(TCollectionAffichage* ACollection, const std::string& ACle, TEntiteAdministrable* AEntite)
    : TObjetAffichage(ACollection, ACle), FEntite(AEntite)
{
  SurDemandeActivation = TSurDemandeActivationObjetAffichage(this, &TAffichageAS::SurAvantActivation);
}

void TAffichageAS::SurAvantActivation(TObjetAffichage*, uint8_t AValeur, bool& AAutoriser)
{
  if (AValeur == ActivationUtilisateur && FEntite != nullptr)
    AAutoriser = FEntite->Deverrouiller();
}

TOngletAS::TOngletAS(TCollectionAffichage* ACollection, const std::string& ACle, TEntiteAdministrable* AEntite)
    : TAffichageAS(ACollection, ACle, AEntite)
{
  SetSousCollection(IPtr<TCollectionAffichage>(Creer<TCollectionAffichage>(this)));
}

void TOngletAS::SetIcone(const std::string& ANomRessource)
{
  FImageNormale.reset();
  FImageDesactivee.reset();
  FImageSelectionnee.reset();
  if (ANomRessource.empty())
    return;
  TVnPngImage LComplete;
  // A picture missing from the bundle leaves the tab without icon, as a tab without one.
  try {
    LComplete.LoadFromResourceNameNoDPI(ANomRessource);
  } catch (const EResNotFound&) {
    return;
  }
  std::unique_ptr<TVnPngImage>* const LEtats[] = {&FImageNormale, &FImageDesactivee, &FImageSelectionnee};
  for (int I = 0; I < 3; ++I) {
    *LEtats[I] = std::make_unique<TVnPngImage>();
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(LEtats[I]->get(), &LComplete, I, 3);
  }
}

// ---- The drawn tab ---------------------------------------------------------------------------

namespace
{
constexpr int RayonOngletAS = 8;

TVnControleCollectionAffichageAS* BarreAS(const TGraphicTab* AOnglet)
{
  return dynamic_cast<TVnControleCollectionAffichageAS*>(AOnglet->GetBarre());
}
}  // namespace

TSize TGraphicOngletAS::TailleIcone() const
{
  const TOngletAS* LOnglet = GetOngletAS();
  const TVnPngImage* LImage = LOnglet != nullptr ? LOnglet->GetImageNormale() : nullptr;
  if (LImage == nullptr)
    return {0, 0};
  return {LImage->Width(), LImage->Height()};
}

void TGraphicOngletAS::PreparerPolice()
{
  TFont LPolice = GetFont();
  LPolice.SetName(GetBarre()->GetFont().GetName());
  LPolice.SetSize(10);
  LPolice.SetStyle({});
  LPolice.SetColor(EstCourant() ? clWhite : CouleurPolice(true));
  Canvas().Font().Assign(LPolice);
}

TRect TGraphicOngletAS::RectangleLibelle()
{
  PreparerPolice();
  const int LHauteur = 3 * Canvas().TextHeight("0");
  return Rect(static_cast<int>(TailleIcone().cx * 1.1), 0, GetWidth(), LHauteur);
}

int TGraphicOngletAS::LargeurNecessaire(int) { return std::max(static_cast<int>(TailleIcone().cy * 1.1), RectangleLibelle().Height()); }

void TGraphicOngletAS::DessinerFondArrondi(TColor ACouleur)
{
  RemplirFond(CouleurFondPanneau());
  TCanvas& LCanvas = Canvas();
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(ACouleur);
  LCanvas.Pen().SetStyle(psClear);
  DessinerRectArrondiGDIPlus(LCanvas, GetClientRect(), 255, RayonOngletAS);
  LCanvas.Pen().SetStyle(psSolid);
}

void TGraphicOngletAS::DessinerFondSelectionne()
{
  const TVnControleCollectionAffichageAS* LBarre = BarreAS(this);
  const TColor LCouleur = LBarre != nullptr ? LBarre->GetJeuCouleurs().CouleurFoncee : clNone;
  DessinerFondArrondi(LCouleur == clNone ? GetObjet()->CouleurSelection() : LCouleur);
}

void TGraphicOngletAS::DessinerFondSurvole()
{
  const TVnControleCollectionAffichageAS* LBarre = BarreAS(this);
  const TColor LCouleur = LBarre != nullptr ? LBarre->GetJeuCouleurs().CouleurClaire : clNone;
  DessinerFondArrondi(LCouleur == clNone ? TColor(0xEDEDED) : LCouleur);
}

void TGraphicOngletAS::DessinerFondNormal() { RemplirFond(CouleurFondPanneau()); }

void TGraphicOngletAS::DessinerLibelle()
{
  TCanvas& LCanvas = Canvas();
  if (const TOngletAS* LOnglet = GetOngletAS(); LOnglet != nullptr && LOnglet->GetImageNormale() != nullptr) {
    const TVnPngImage* LImage = (EstCourant() || GetSurvole()) ? LOnglet->GetImageSelectionnee() : LOnglet->GetImageNormale();
    if (!GetEnabled() || !GetBarre()->GetEnabled())
      LImage = LOnglet->GetImageDesactivee();
    const TSize LTaille = TailleIcone();
    DessinerImageDansRect(LCanvas, Rect(0, 0, std::min(LTaille.cx, GetWidth()), GetHeight()), LImage, 0, 2);
  }
  PreparerPolice();
  TRect LRect = RectangleLibelle();
  LRect.Top = 0;
  LRect.Bottom = GetHeight();
  LCanvas.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(LCanvas, LRect, GetLibelleAffiche(), atGauche, {}, clNone);
}

// ---- The strip of an entity's pages ----------------------------------------------------------

namespace
{
TGraphicTab* CreerGraphicOngletAS(TVnControleCollectionAffichage* ABarre, TObjetAffichage* AObjet)
{
  return Creer<TGraphicOngletAS>(ABarre, AObjet);
}
}  // namespace

TVnControleCollectionAffichageAS::TVnControleCollectionAffichageAS(TComponent* AOwner) : TVnControleCollectionAffichage(AOwner)
{
  SetClasseOnglet(&CreerGraphicOngletAS);
  SetOrientation(OGT_Vertical);
}

void TVnControleCollectionAffichageAS::SetJeuCouleurs(const TJeuxCouleurs& A)
{
  FJeuCouleurs = A;
  Invalidate();
  for (TGraphicTab* L : Onglets())
    L->Invalidate();
}

void TVnControleCollectionAffichageAS::ActiverPage(TGraphicTab* AOnglet, uint8_t AValeur)
{
  TVnControleCollectionAffichage::ActiverPage(AOnglet, AValeur);
  Invalidate();
  for (TGraphicTab* L : Onglets())
    L->Invalidate();
  if (AOnglet == nullptr)
    return;
  TObjetAffichage* LObjet = AOnglet->GetObjet();
  TCollectionAffichage* LSous = LObjet->GetSousCollection();
  TAffichageAS* LPage = nullptr;
  if (LSous != nullptr && LSous->ADesElementsVisiblesDroitAcces())
    LPage = dynamic_cast<TAffichageAS*>(LSous->GetCourant());
  else
    LPage = dynamic_cast<TOngletAS*>(LObjet);
  if (OnChangementPage)
    OnChangementPage(this, LPage);
  DisposerOnglets();
}

// ---- The builder of the servers' pages -------------------------------------------------------

void TConstructeurPagesServeurAdministre::DefinirCreateur(TypePageServeurAdministre APage, TCreateurInstanciateurPageAS ACreateur)
{
  FCreateurs.at(APage) = std::move(ACreateur);
}

IPtr<ICollectionAffichage>
TConstructeurPagesServeurAdministre::CreerCollectionAffichage(TGestionServeurAdministreServeurHalvec* AServeur,
                                                              const std::vector<TypeLignePageServeurAdministre>& ALignes)
{
  IPtr<TCollectionAffichage> LCollection(Creer<TCollectionAffichage>(nullptr));
  for (const TypeLignePageServeurAdministre& L : ALignes) {
    auto* LOnglet = Creer<TOngletAS>(nullptr, L.Cle, AServeur);
    if (LCollection->Ajouter(LOnglet) < 0) {
      // A second row of the same key: the first one stands.
      LOnglet->Free();
      continue;
    }
    LOnglet->Libelle = L.Libelle;
    try {
      LOnglet->SetIcone(L.NomIcone);
    } catch (const EResNotFound&) {
      // A picture missing from the bundle leaves that tab without icon; the pages still come.
      LOnglet->SetIcone("");
    }
    if (const TCreateurInstanciateurPageAS& LCreateur = FCreateurs.at(L.Instanciateur.Page))
      LOnglet->Instanciateur = LCreateur(AServeur, L.Instanciateur);
  }
  return IPtr<ICollectionAffichage>(LCollection.get());
}

void InscrireConstructeurPagesServeurAdministre(const IPtr<TConstructeurPagesServeurAdministre>& AConstructeur)
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IConstructeurPagesServeurAdministre::IID}, IPtr<IInterface>(static_cast<IConstructeurPagesServeurAdministre*>(AConstructeur.get())));
}

void DesinscrireConstructeurPagesServeurAdministre()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IConstructeurPagesServeurAdministre::IID);
}
