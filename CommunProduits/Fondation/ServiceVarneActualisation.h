#pragma once
// The periodic refresh service: an idle application service that, at most once per period,
// refreshes the objects registered with it, a priority list first, then a normal list. The
// main window and each administrable entity own one of 10 seconds; an entity switches its
// service off during operations that a refresh must not disturb.
//
//   TObjetPossede<TServiceVarneActualisation> LService(Creer<TServiceVarneActualisation>(10));
//   LService->Ajouter(LPage, false);
//   LService->SetActif(true);   // refreshes at the next idle step, then every 10 s
//   ...
//   LService.release()->Liberer();

#include <cstdint>
#include <functional>
#include <vector>

#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

// Whether the focused control of the screen is a combo box with its list dropped down; the
// window layer registers it (TInscriptionService<ITestListeDeroulanteOuverte>). A refresh then
// would close the list under the user's pointer.
struct ITestListeDeroulanteOuverte : IInterface
{
  VN_IID(ITestListeDeroulanteOuverte, "{BC11291C-0978-4D29-9CE6-D142DAD806B4}");
  virtual bool ListeDeroulanteOuverte() = 0;
};

class TServiceVarneActualisation : public TObjetInterfacable, public IServiceVarne
{
  VN_CLASSE(TServiceVarneActualisation, TObjetInterfacable, IServiceVarne)
public:
  using THorloge = std::function<int64_t()>;

  // Owned (never freed by its count), inactive, registered as an idle service. AHorloge gives
  // the tick in milliseconds; the monotonic clock when empty.
  explicit TServiceVarneActualisation(int APeriodeSecondes, THorloge AHorloge = {});
  ~TServiceVarneActualisation() override;

  bool GetActif() override { return FActif; }
  // A newly activated service refreshes at the next idle step.
  void SetActif(bool AActif) override;
  // Refreshes when due; always true: nothing stays pending between two periods.
  [[nodiscard]] bool Executer() override;
  bool Entrer() override;
  void Sortir() override;

  // Appends the object to the priority or the normal list, once.
  void Ajouter(const IPtr<IActualisable>& AObjet, bool APrioritaire);
  // Removes its first occurrence from that list.
  void Retirer(const IPtr<IActualisable>& AObjet, bool APrioritaire);

  // Deactivates the service, withdraws it from the application services and frees it.
  void Liberer();
  // One pass now, out of its period (a forced refresh): the priority list first when asked.
  void Actualiser(bool AAvecPrioritaires);

  void AfterConstruction() override;
  void BeforeDestruction() override;

private:
  void Actualiser(const std::vector<IPtr<IActualisable>>& AListe);
  void Desinscrire();

  bool FActif = false;
  int32_t FCompteurEntrees = 0;
  int64_t FPeriode;
  int64_t FProchaineEcheance = 0;
  std::vector<IPtr<IActualisable>> FPrioritaires;
  std::vector<IPtr<IActualisable>> FNormaux;
  THorloge FHorloge;
  bool FInscrit = false;
};
