/*
 * Most setters only append one line of text to Appels and leave the public fields alone, so a
 * getter called after them still gives what the test put there. SetConfiguration is the exception:
 * it records its line and also replaces Config, which GetConfiguration then returns. Reading
 * leaves no trace in Appels, and only the reads of the configuration are counted, in Lectures.
 * Tester records its address first, then throws or hands the callback to the test's function.
 */
#pragma once
// The server's mail settings as the mail-sending page sees them: values the test gives, and
// every setter's call recorded in order ("SetNomExpediteurEnvoiMailServeur(Collège)").

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "Plateforme/Systeme/Exception.h"

class TServiceConfigurationSMTPEssai : public TObjetInterfacable, public IServiceConfigurationSMTPServeur
{
  VN_CLASSE(TServiceConfigurationSMTPEssai, TObjetInterfacable, IServiceConfigurationSMTPServeur)
public:
  void SetConfiguration(const TypeConfigSmtp& AConfig) override
  {
    // Only the server's name goes into the recorded text; a test that cares about the other
    // members must look at Config.
    Appel("SetConfiguration(" + AConfig.NomServeur + ")");
    Config = AConfig;
  }
  TypeConfigSmtp GetConfiguration() override
  {
    ++Lectures;
    return Config;
  }
  // EnvoiServeurPossible does not follow: after a call with false, Appels ends with
  // "SetEnvoiServeurPossible(0)" and the getter still answers true by default.
  void SetEnvoiServeurPossible(bool A) override { Appel("SetEnvoiServeurPossible(" + Bool(A) + ")"); }
  bool GetEnvoiServeurPossible() override { return EnvoiServeurPossible; }
  void SetEnvoiServeurParApi(bool A) override { Appel("SetEnvoiServeurParApi(" + Bool(A) + ")"); }
  bool GetActivationEnvoiNotifications() override { return Notifications; }
  void SetActivationEnvoiNotifications(bool A) override { Appel("SetActivationEnvoiNotifications(" + Bool(A) + ")"); }
  TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return Infos; }
  void SetNomExpediteurEnvoiMailServeur(const std::string& A) override { Appel("SetNomExpediteurEnvoiMailServeur(" + A + ")"); }
  void SetAdresseExpediteurApiEnvoiMailServeur(const std::string& A) override
  {
    Appel("SetAdresseExpediteurApiEnvoiMailServeur(" + A + ")");
  }
  void SetAdresseExpediteurSmtpEnvoiMailServeur(const std::string& A) override
  {
    Appel("SetAdresseExpediteurSmtpEnvoiMailServeur(" + A + ")");
  }
  void SetListeDomainesAutorises(const std::string& A) override { Appel("SetListeDomainesAutorises(" + A + ")"); }
  void SetDesactivationProtectionDomainesNonAutorises(bool A) override
  {
    Appel("SetDesactivationProtectionDomainesNonAutorises(" + Bool(A) + ")");
  }
  void Tester(const std::string& AAdresse, IPtr<ICallbackEMail> ACallback) override
  {
    Appel("Tester(" + AAdresse + ")");
    // Checked after the recording and before RepondreTest: a refused test still appears in Appels,
    // and with both fields set the callback is not reached.
    if (!ErreurTester.empty())
      throw Exception(ErreurTester);
    if (RepondreTest)
      RepondreTest(ACallback);
  }
  std::vector<uint8_t> GetAdressesIncorrectes() override { return AdressesIncorrectes; }
  void SetEmplacementArchivesBEE(const std::string& A) override { Appel("SetEmplacementArchivesBEE(" + A + ")"); }
  std::string GetEmplacementArchivesBEE() override { return EmplacementArchives; }
  void SetEmplacementMonofichierPrecedent(const std::string& A) override { Appel("SetEmplacementMonofichierPrecedent(" + A + ")"); }
  std::string GetEmplacementMonofichierPrecedent() override { return EmplacementPrecedent; }
  bool LaBEEEstVide() override { return BEEVide; }
  void InitialiserBEE(const std::string& A) override { Appel("InitialiserBEE(" + A + ")"); }

  TypeConfigSmtp Config;
  TypeInfosEnvoiMailServeur Infos;
  bool EnvoiServeurPossible = true;
  bool Notifications = false;
  bool BEEVide = false;
  std::string EmplacementArchives, EmplacementPrecedent;
  std::vector<uint8_t> AdressesIncorrectes;
  std::string ErreurTester;
  // The server's call back, while Tester runs; none: no answer.
  std::function<void(const IPtr<ICallbackEMail>&)> RepondreTest;
  std::vector<std::string> Appels;
  int Lectures = 0;

private:
  // Booleans are written 1 and 0, so an expected line reads "SetActivationEnvoiNotifications(1)"
  // and not "(true)".
  static std::string Bool(bool A) { return A ? "1" : "0"; }
  void Appel(const std::string& A) { Appels.push_back(A); }
};
