// The look of the four toast kinds over a form in a real window. Each toast is a window of its
// own: the capture is a montage window that copies the form's and the toasts' back buffers at
// their places on the screen.
#include <optional>
#include <vector>

#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnToast.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
class TMontage : public TForm
{
  VN_CLASSE(TMontage, TForm)
public:
  explicit TMontage(TComponent* AOwner) : TForm(AOwner) {}
  std::vector<TCustomForm*> Fenetres;  // weak: the form first, then what lies over it
  TObjetPossede<TTimer> Relecture;
  void Relire(TObject*)
  {
    Relecture->SetEnabled(false);
    Invalidate();
  }

protected:
  void Paint() override
  {
    TCustomForm* LFond = Fenetres.front();
    TBitmap LImage(LFond->GetWidth(), LFond->GetHeight());
    cairo_t* c = cairo_create(LImage.Surface());
    for (TCustomForm* f : Fenetres)
      if (f->GetVisible())
        if (cairo_surface_t* s = TamponFenetre(f->Handle())) {
          cairo_set_source_surface(c, s, f->GetLeft() - LFond->GetLeft(), f->GetTop() - LFond->GetTop());
          cairo_paint(c);
        }
    cairo_destroy(c);
    LImage.Modifie();
    Canvas().Draw(0, 0, LImage);
  }
};

HWND ToastsSurUneFiche()
{
  static std::optional<TInscriptionService<IInstanciateursServicesComposants>> LInscription;
  LInscription.emplace(IPtr<IInstanciateursServicesComposants>(Creer<TInstanciateursServicesComposants>()));
  auto* f = Creer<TVnSkinForm>(Application, TSansRessource{}, "Toasts", 1);
  f->SetSansBordure(true);
  f->SetColor(clWhite);
  f->SetBounds(40, 40, 720, 280);
  f->Show();
  f->SetBounds(40, 40, 720, 280);
  const char* LTextes[] = {"Enregistré", "En cours de sélection", "Remarque", "Connexion perdue"};
  std::vector<TCustomForm*> LFenetres{f};
  for (uint8_t g = 0; g < 4; ++g) {
    auto* p = Creer<TVnSkinPanel>(f);
    p->SetBounds(8 + (g % 2) * 356, 8 + (g / 2) * 136, 348, 128);
    p->SetParent(f);
    p->SetCaption(std::string("Genre ") + std::to_string(g));
    p->SetShowCaption(true);
    p->SetVerticalAlignment(taAlignTop);
    p->AfficherToast(g, LTextes[g], PlacementToastCentre);
    LFenetres.push_back(dynamic_cast<TCustomForm*>(p->Toast()));
  }
  auto* m = Creer<TMontage>(Application);
  m->SetBorderStyle(bsNone);
  m->SetBounds(40, 360, 720, 280);
  m->Fenetres = LFenetres;
  // Once the toasts have painted themselves.
  m->Relecture.reset(Creer<TTimer>());
  m->Relecture->SetInterval(100);
  m->Relecture->SetOnTimer(TNotifyEvent(m, &TMontage::Relire));
  m->Show();
  return m->Handle();
}
}  // namespace

TEST(CapturesToastsDeathTest, QuatreGenresSurUneFiche)
{
  VN_COMPARER_CAPTURE(
    "Fiches/ToastsSurFiche", []() -> HWND { return ToastsSurUneFiche(); }, (TToleranceCapture{24, 0.002}));
}
