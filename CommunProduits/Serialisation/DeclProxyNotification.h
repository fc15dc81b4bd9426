#pragma once
// The base of the small objects that set up outgoing notification proxies: each proxy is bound
// to a notification invoker and joined to the multicast invoker of its interface, so that a
// local multicast also reaches every connected peer.
//
//   class TDeclNotifEcran : public TDeclProxyNotification
//   {
//     using TDeclProxyNotification::TDeclProxyNotification;
//     void DefinirProxies() override
//     {
//       DeclarerProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotifEcran>(), -1, true, nullptr));
//     }
//   };
//   TDeclProxyNotification::Declarer<TDeclNotifEcran>(LGestionnaireCS, LInvocateurNotification);

#include "CommunProduits/Serialisation/InvocateurMultipleCS.h"

class TDeclProxyNotification
{
public:
  // AGestInvocateursCS: weak.
  TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS, const IPtr<IInvocateurService>& AInvocateurService)
      : FGestInvocateursCS(AGestInvocateursCS), FInvocateurService(AInvocateurService)
  {}
  virtual ~TDeclProxyNotification() = default;
  TDeclProxyNotification(const TDeclProxyNotification&) = delete;
  TDeclProxyNotification& operator=(const TDeclProxyNotification&) = delete;

  // The declaration object lives only for the time of its definitions.
  template <class TDecl, class... TArgs>
  static void Declarer(TArgs&&... AArgs)
  {
    TDecl LDeclaration(std::forward<TArgs>(AArgs)...);
    static_cast<TDeclProxyNotification&>(LDeclaration).DefinirProxies();
  }

protected:
  virtual void DefinirProxies() = 0;
  void DeclarerProxy(const IPtr<IProxyServiceInvocable>& AProxy);

private:
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;
  IPtr<IInvocateurService> FInvocateurService;
};
