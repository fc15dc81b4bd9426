#pragma once
// A proxy of a declared contract whose calls are kept as bytes, and answered with prepared bytes:
// what the console would send to a managed server, and how it reads the server's answer.
//
//   TAppelsEnregistres LAppels;
//   IPtr<IServiceX> LService = LAppels.Service<IServiceX>();
//   LAppels.Invocateur->Reponse = {...};
//   LService->Methode(...);   // LAppels.Invocateur->Indice, ->Parametres

#include <gtest/gtest.h>

#include <string>

#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "tests/CommunProduits/Serialisation/InvocateurEnregistreur.h"

inline std::string Hexa(const TBytes& AOctets) { return TableauOctetsEnHexa(AOctets, true); }

inline TBytes OctetsDeHexa(const std::string& AHexa)
{
  TBytes LRes;
  EXPECT_TRUE(TryHexaEnTableauOctets(AHexa, LRes)) << AHexa;
  return LRes;
}

// One proxy per contract, all bound to the same recording invoker.
class TAppelsEnregistres
{
public:
  TAppelsEnregistres() : Invocateur(Creer<TInvocateurEnregistreur>()) {}
  ~TAppelsEnregistres() { FListe.Vider(); }

  template <class I>
  IPtr<I> Service()
  {
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<I>(), 128, false, nullptr));
    LProxy->SetInvocateur(IPtr<IInvocateurService>(Invocateur.get()));
    FListe.AjouterProxy(LProxy);
    return FListe.GetService<I>();
  }

  IPtr<TInvocateurEnregistreur> Invocateur;

private:
  TListeProxiesServicesInvocables FListe;
};

// The method names of a described contract from the first one after IInterface's three.
inline std::vector<std::string> NomsMethodes(const IPtr<IInfoServiceInvocable>& AInfo)
{
  std::vector<std::string> LRes;
  for (int32_t i = 3; i < AInfo->GetNombreMethodes(); ++i)
    LRes.push_back(AInfo->GetMethode(i)->Nom);
  return LRes;
}

// A call that a peer makes into a local implementation of I: the payload's bytes in, the
// answer's bytes out.
template <class I>
TBytes ExecuterSur(I* AImplementation, int32_t AIndiceMethode, const TBytes& AParametres)
{
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<I>(), 128, false, nullptr));
  LProxy->SetImplementation(IPtr<IInterface>(static_cast<IInterface*>(AImplementation)));
  return LProxy->ExecuterAppel(AIndiceMethode, nullptr, AParametres, 0, nullptr);
}
