#pragma once
// The one way a feature sends e-mail: it creates the mails of a batch (each with its own
// boundary and Message-ID) and sends them at once with the services built from the settings.
//
//   TEnvoiCourriersHtml LEnvoi("Brevane", "Brevane 2024.1.0.7", false);
//   TCourrierHtml* LCourrier = LEnvoi.NouveauCourrierHtml();
//   ... recipients, subject, content ...
//   IPtr<IResultat> R = LEnvoi.EnvoyerTout(LParametresEmail, false, nullptr, false, nullptr);

#include <memory>
#include <string>
#include <string_view>

#include "CommunProduits/Messagerie/CourrierHtml.h"
#include "CommunProduits/Messagerie/I_MethodeEnvoiEMail.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(EnvoiCourriersHtml_RS_Reentrance, "Erreur interne (réentrance)");
VN_RESOURCESTRING(EnvoiCourriersHtml_RS_AucunCourrier, "Il n'y a aucun courrier électronique à envoyer.");
VN_RESOURCESTRING(EnvoiCourriersHtml_RS_EnvoiHorsVarnethAnnule,
                  "L'envoi de courriers électroniques à des adresses hors Varneth a été annulé.");

class TEnvoiCourriersHtml
{
public:
  // The X-Mailer is ANomProduitEtVersion, or ANomGeneriqueProduit when it is empty.
  TEnvoiCourriersHtml(std::string_view ANomGeneriqueProduit, std::string_view ANomProduitEtVersion, bool AInhiberCopieCourrier);
  // The same with the machine's full name given (its network parameters are not read).
  TEnvoiCourriersHtml(std::string_view ANomGeneriqueProduit, std::string_view ANomProduitEtVersion, bool AInhiberCopieCourrier,
                      std::string_view ANomCompletMachine);

  // A new mail of the batch, kept by it; its boundary and identifier end with its position.
  template <class C = TCourrierHtml>
  C* NouvelleSection()
  {
    std::string LSuffixe = FPartieVariable + std::to_string(FCourriers.size());
    auto LCourrier = std::make_unique<C>("NouvelleSection" + LSuffixe);
    LCourrier->SetNomMailer(FNomMailer);
    LCourrier->SetIdentifiant(LSuffixe + FSuffixeMessageId);
    C* LRes = LCourrier.get();
    FCourriers.push_back(std::move(LCourrier));
    return LRes;
  }
  TCourrierHtml* NouveauCourrierHtml() { return NouvelleSection<TCourrierHtml>(); }
  int GetNombreCourriersHtml() const { return static_cast<int>(FCourriers.size()); }
  const TListeCourriersHtml& GetCourriersHtml() const { return FCourriers; }
  void SetProgression(const IPtr<IProgression>& AProgression) { FProgression = AProgression; }

  // Once per batch (again: Exception EnvoiCourriersHtml_RS_Reentrance). Incomplete settings, an
  // empty batch (unless APourTest: a test only connects and authenticates) and a refusal of the
  // protection answer an error result and send nothing; otherwise the method's result.
  IPtr<IResultat> EnvoyerTout(const TypeParametresEmail& AParametres, bool APourTest, TCustomTraceur* ATraceur, bool APrioritaire,
                              const IPtr<ICallbackEMail>& ACallback);

  const std::string& GetNomMailer() const { return FNomMailer; }

private:
  TListeCourriersHtml FCourriers;
  // The creation time, "yyyymmddhhnnsszzz" local, shared by the batch's identifiers.
  std::string FPartieVariable;
  std::string FNomMailer;
  std::string FSuffixeMessageId;
  IPtr<IMethodeEnvoiEMail> FMethodeEnvoiEMail;
  bool FInhiberCopieCourrier;
  IPtr<IProgression> FProgression;
};
