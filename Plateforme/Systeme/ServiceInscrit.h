#pragma once
// Services of a higher layer read by a lower one. The lower module declares the small interface
// it reads; the layer that can answer registers its implementation at start-up, and the lower
// module asks for it when it needs it, keeping its own default while nothing is registered.
// One slot per interface; it is set and reset only through a registration object, which puts
// the previous occupant back when it goes, so that a test installs and removes its double
// through the same door as the program.
//
//   struct ILecteurModeSombre : IInterface { VN_IID(...); virtual bool ModeSombre() = 0; };
//   // the owner, in its module's start-up (the object lives until its shut-down):
//   GInscription = std::make_unique<TInscriptionService<ILecteurModeSombre>>(Creer<TLecteur>());
//   // the reader:
//   if (IPtr<ILecteurModeSombre> L = TServiceInscrit<ILecteurModeSombre>::Courant()) return L->ModeSombre();
//
// Registrations nest last in, first out. The slot holds a counted reference and hands out counted
// copies under its lock: any thread may read, and a service withdrawn while a reader calls it
// lives until that call ends.

#include <atomic>
#include <mutex>
#include <utility>

#include "Plateforme/Systeme/Interface.h"

template <InterfaceVn I>
class TInscriptionService;

template <InterfaceVn I>
class TServiceInscrit
{
public:
  TServiceInscrit() = delete;

  // The registered service; nil when none is. The empty slot is read without the lock: the
  // hot readers (comparisons of texts, colours of the skin) mostly find it so.
  static IPtr<I> Courant()
  {
    if (!FOccupe.load(std::memory_order_acquire))
      return nullptr;
    std::lock_guard LVerrou(FVerrou);
    return IPtr<I>(FService);
  }

private:
  friend class TInscriptionService<I>;

  static IPtr<I> Echanger(IPtr<I> AService)
  {
    std::lock_guard LVerrou(FVerrou);
    I* LPrecedent = std::exchange(FService, AService.Detacher());
    FOccupe.store(FService != nullptr, std::memory_order_release);
    return IPtr<I>::Adopter(LPrecedent);
  }

  static constinit inline std::atomic<bool> FOccupe{false};
  static constinit inline std::mutex FVerrou{};
  // Counted by hand: a slot without a destructor outlives every registration object, whatever
  // the order in which the program's static objects go.
  static constinit inline I* FService = nullptr;
};

// Registers AService for its lifetime; nil registers "none" (the reader's default) for a while.
template <InterfaceVn I>
class [[nodiscard]] TInscriptionService
{
public:
  explicit TInscriptionService(IPtr<I> AService) : FPrecedent(TServiceInscrit<I>::Echanger(std::move(AService))) {}
  ~TInscriptionService() { TServiceInscrit<I>::Echanger(std::move(FPrecedent)); }
  TInscriptionService(const TInscriptionService&) = delete;
  TInscriptionService& operator=(const TInscriptionService&) = delete;

private:
  IPtr<I> FPrecedent;
};
