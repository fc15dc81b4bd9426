#pragma once
// The calculation service that the communication tests call across their channels.

#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/CommunProduits/Communication/ServicesInterlocuteurEssai.h"

class TCalculEssai : public TServiceInvocable, public IServiceCalculEssai
{
  VN_CLASSE(TCalculEssai, TServiceInvocable, IServiceCalculEssai)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
  }
  int32_t Additionner(int32_t A, int32_t B) override { return A + B; }
  std::string Decrire(const std::string& ATexte, int32_t& ALongueur) override
  {
    ALongueur = static_cast<int32_t>(ATexte.size());
    return ATexte;
  }
  void Echouer(const std::string& AMessage) override { throw EArgumentException(AMessage); }
  TGUID Appelant() override { return {}; }
};
