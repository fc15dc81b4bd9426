/*
 * Doubles that let the CAS form run with no server behind it. The form reads a copy of the record
 * through GetParametres and hands one back through SetParametres, which replaces the stored record
 * and counts the write, so a test can tell one save from none or from two. The public fields serve
 * both ways: a test fills some of them beforehand and reads the others afterwards.
 */
#pragma once
// What the CAS settings form is given in tests: a CAS provider that keeps its record in memory
// and makes its models from their numbers (model 3 asks for double authentication; a record is
// customised when its CAS address is not the model's), and a help-sheet service that records
// the sheets asked for.

#include <string>
#include <vector>

#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"

class TFournisseurCasEssai : public TObjetInterfacable, public IFournisseurInformationCas
{
  VN_CLASSE(TFournisseurCasEssai, TObjetInterfacable, IFournisseurInformationCas)
public:
  TFournisseurCasEssai() : TObjetInterfacable(true) {}
  TGUID GetIdParametres() override { return Parametres.IdParametres; }
  std::string GetNom() override { return Nom; }
  void SetNom(const std::string& ANom) override { Nom = ANom; }
  TypeModesDeLogin GetModesDeLogin() override { return {}; }
  TypeOrdinauxEspaces GetEspaces() override { return {}; }
  TypeDelegationAuthentification GetProtocole() override { return daCAS; }
  bool EntityIdForcePossible() override { return false; }
  void VerifierCertificat(const IPtr<ICertificat>&) override {}
  TComponent* CreerFrameConfiguration() override { return nullptr; }
  void GetParametres(TypeParametresCas& AParametres) override { AParametres = Parametres; }
  void SetParametres(const TypeParametresCas& AParametres) override
  {
    Parametres = AParametres;
    ++Ecritures;
  }
  void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) override { AInfos = Modeles; }
  TComponent* CreerFicheIdentification(TWinControl* AProprietaire) override
  {
    // The frame is built with the form as its argument and then attached to it, so the form has to
    // exist first.
    auto* f = Creer<TFicheAS_ConfigClientCas>(AProprietaire, 0);
    f->SetFrame(Creer<TFrameASConfigClientCasBV>(f));
    return f;
  }
  // Only the progress flag is kept. Modeles does not change, so the list stays the one the test
  // put there.
  void MettreAJourModeles(bool AAvecProgression) override { MisesAJour.push_back(AAvecProgression); }
  // Number 0 stands for no model and never counts as customised. For model 3 the record's CAS
  // address is compared with the one GetModele(3) builds: equal gives false, any difference gives
  // true, and no other field matters.
  bool EstUnModelePersonnalise(const TypeParametresCas& AParametres, uint32_t ANumero) override
  {
    return ANumero != 0 && AParametres.ParamAuthCas.UrlServeurCas != GetModele(ANumero).ParamAuthCas.UrlServeurCas;
  }
  // The record is built afresh at each call and leaves IdParametres at its default. Model 0 has no
  // CAS address set, model 2 gets one on host ent2, and model 3 also gets the double
  // authentication mode.
  TypeParametresCas GetModele(uint32_t ANumero) override
  {
    TypeParametresCas L;
    L.Nom = "modèle";
    L.UrlDeService = "https://ignore.exemple/";
    L.ParamAuthCas.IDModeleConfig = ANumero;
    L.ParamAuthCas.ConfigStandard = true;
    if (ANumero != 0)
      L.ParamAuthCas.UrlServeurCas = "https://ent" + std::to_string(ANumero) + ".exemple.fr/cas";
    if (ANumero == 3)
      L.PremierReconnaissance.ModePremiereConnexion = mpcDoubleAuth;
    return L;
  }

  std::string Nom = "CAS de l'ENT";
  TypeParametresCas Parametres;
  TypeInfosModelesConfiguration Modeles;
  int Ecritures = 0;
  std::vector<bool> MisesAJour;
};

class TMonsieurFicheEssai : public TObjetInterfacable, public IMonsieurFiche
{
  VN_CLASSE(TMonsieurFicheEssai, TObjetInterfacable, IMonsieurFiche)
public:
  TMonsieurFicheEssai() : TObjetInterfacable(true) {}
  int AfficherFiche(const std::string& AIdentifiant) override
  {
    Fiches.push_back(AIdentifiant);
    return mrOk;
  }
  std::string TitreFiche(const std::string&) override { return {}; }
  std::vector<std::string> Fiches;
};
