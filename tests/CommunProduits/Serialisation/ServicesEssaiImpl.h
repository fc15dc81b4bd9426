/*
 * Gives the test services small, predictable bodies, so that a returned value shows whether each
 * argument and result crossed the call. In both classes DeclarerProxies wraps a description in a
 * generic proxy and registers it, which makes the service reachable in the list passed to its
 * constructor.
 */
#pragma once
// The local implementations of the test services, and a proxy owner that records what a proxy
// would send and answers with prepared bytes.

#include <algorithm>

#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "tests/CommunProduits/Serialisation/InvocateurEnregistreur.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"
#include "tests/CommunProduits/Serialisation/ServicesEssai.h"

class TServiceEssai : public TServiceInvocable, public IServiceEssai
{
  VN_CLASSE(TServiceEssai, TServiceInvocable, IServiceEssai)
public:
  TServiceEssai(TListeProxiesServicesInvocables* AListe, int32_t AAutorisationsAdditionner = 0)
      : TServiceInvocable(AListe), FAutorisationsAdditionner(AAutorisationsAdditionner)
  {}

  void DeclarerProxies() override
  {
    IPtr<IInfoServiceInvocable> LInfo = DecrireService<IServiceEssai>();
    // The bits are added to this description only: a proxy made elsewhere from a plain
    // DecrireService does not have them, which lets a test make the two sides disagree.
    LInfo->GetMethodeParNom("Additionner")->AutorisationsSpeciales |= FAutorisationsAdditionner;
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(LInfo, 128, false, nullptr));
  }

  int32_t Additionner(int32_t A, int32_t B) override { return A + B; }
  std::string Decrire(const std::string& ATexte, int32_t& ALongueur, int32_t& ACompte) override
  {
    // Counts bytes, not characters: "é" gives 2. ACompte below is read and then raised, whereas
    // ALongueur is only written.
    ALongueur = static_cast<int32_t>(ATexte.size());
    ++ACompte;
    return ATexte + "!";
  }
  void Mesurer(double AValeur, float AEchelle, double& AProduit) override { AProduit = AValeur * AEchelle; }
  void Deplacer(const TypePointEssai& APoint, TypePointEssai& ARetour) override
  {
    // For example {1, 2.5, "A"} becomes {2, 5.0, "AA"}: each field changes in its own way.
    ARetour = {APoint.X + 1, APoint.Y * 2, APoint.Nom + APoint.Nom};
  }
  int64_t Sommer(const std::vector<int32_t>& AValeurs) override
  {
    int64_t s = 0;
    for (int32_t v : AValeurs)
      s += v;
    return s;
  }
  void Inverser(std::vector<std::string>& AListe) override { std::reverse(AListe.begin(), AListe.end()); }
  void Doubler(const std::array<int16_t, 3>& ATriplet, std::array<int16_t, 3>& ADouble) override
  {
    for (size_t i = 0; i < 3; ++i)
      ADouble[i] = static_cast<int16_t>(ATriplet[i] * 2);
  }
  void Choisir(TypeGenreEssai AGenre, TypeGenresEssai AGenres, TypeGenresEssai& ARetour) override
  {
    ARetour = AGenres + TypeGenresEssai{AGenre};
  }
  void Copier(const IPtr<IFSTout>& ANoeud, IPtr<IFSTout>& ACopie) override
  {
    auto* LCopie = Creer<TNoeudEssai>();
    // One more than the source, so a real call can be told from an echo of the argument: 9 comes
    // back as 10.
    LCopie->Valeur = ObjetDe(IPtr<IInterface>(ANoeud.get()))->Valeur + 1;
    ACopie = IPtr<IFSTout>(LCopie);
  }
  void Echeance(int64_t AEcheance, int64_t& AVue) override { AVue = AEcheance; }
  void Echouer(const std::string& AMessage) override { throw Exception(AMessage); }
  void Proteger() override { ++Protections; }

  int Protections = 0;

private:
  int32_t FAutorisationsAdditionner;
};

class TNotificationEssai : public TServiceInvocable, public INotificationEssai
{
  VN_CLASSE(TNotificationEssai, TServiceInvocable, INotificationEssai)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    // The third argument is true for this one-way service and false for TServiceEssai.
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotificationEssai>(), 128, true, nullptr));
  }
  void Signaler(const std::string& AMessage) override { Recus.push_back(AMessage); }
  std::vector<std::string> Recus;
};
