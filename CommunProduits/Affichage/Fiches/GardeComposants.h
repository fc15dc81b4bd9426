#pragma once
// A weak reference to components for an object that is not a component itself: it hears of
// their freeing and forgets them, and may be told.
//
//   auto LGarde = NouvelleGardeComposants([this](TComponent*) { Fermer(); });
//   LGarde->Surveiller(LMenu);
//   if (LGarde->Surveille(LMenu)) ...   // still there

#include <functional>
#include <memory>
#include <vector>

#include "Plateforme/Vcl/Classes.h"

class TGardeComposants : public TComponent
{
  VN_CLASSE(TGardeComposants, TComponent)
public:
  explicit TGardeComposants(std::function<void(TComponent*)> ASurLiberation = nullptr);
  void Surveiller(TComponent* AComponent);
  void Oublier(TComponent* AComponent);
  // False once the component was freed (or never watched).
  bool Surveille(const TComponent* AComponent) const;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  std::function<void(TComponent*)> FSurLiberation;
  std::vector<TComponent*> FSurveilles;  // weak, free-notified
};

struct TLibererGardeComposants
{
  void operator()(TGardeComposants* AGarde) const;
};
using TGardeComposantsPossedee = std::unique_ptr<TGardeComposants, TLibererGardeComposants>;
TGardeComposantsPossedee NouvelleGardeComposants(std::function<void(TComponent*)> ASurLiberation = nullptr);
