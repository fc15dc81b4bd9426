#include "CommunProduits/Messagerie/EnvoiCourriersHtml.h"

#include <chrono>
#include <ctime>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
std::string PartieVariableMaintenant()
{
  auto LMaintenant = std::chrono::system_clock::now();
  std::time_t LSecondes = std::chrono::system_clock::to_time_t(LMaintenant);
  int32_t LMillisecondes =
    static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(LMaintenant.time_since_epoch()).count() % 1000);
  std::tm LHeure{};
  localtime_r(&LSecondes, &LHeure);
  return Format("%.4d%.2d%.2d%.2d%.2d%.2d%.3d",
                {LHeure.tm_year + 1900, LHeure.tm_mon + 1, LHeure.tm_mday, LHeure.tm_hour, LHeure.tm_min, LHeure.tm_sec, LMillisecondes});
}

// A Message-ID is 7-bit: other characters of the machine's name become "?".
std::string EnAscii(std::string_view ATexte)
{
  std::string LRes;
  for (size_t I = 0; I < ATexte.size(); ++I) {
    uint8_t LOctet = static_cast<uint8_t>(ATexte[I]);
    if (LOctet < 128) {
      LRes += ATexte[I];
      continue;
    }
    LRes += '?';
    while (I + 1 < ATexte.size() && (static_cast<uint8_t>(ATexte[I + 1]) & 0xC0) == 0x80)
      ++I;
  }
  return LRes;
}

IPtr<IResultat> Erreur(const std::string& AMessage) { return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(AMessage))); }
}  // namespace

TEnvoiCourriersHtml::TEnvoiCourriersHtml(std::string_view ANomGeneriqueProduit, std::string_view ANomProduitEtVersion,
                                         bool AInhiberCopieCourrier)
    : TEnvoiCourriersHtml(ANomGeneriqueProduit, ANomProduitEtVersion, AInhiberCopieCourrier, NomCompletMachine())
{}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(std::string_view ANomGeneriqueProduit, std::string_view ANomProduitEtVersion,
                                         bool AInhiberCopieCourrier, std::string_view ANomCompletMachine)
    : FPartieVariable(PartieVariableMaintenant()),
      FNomMailer(ANomProduitEtVersion.empty() ? ANomGeneriqueProduit : ANomProduitEtVersion),
      FInhiberCopieCourrier(AInhiberCopieCourrier)
{
  std::string LNom(ANomGeneriqueProduit);
  RemplacerToutesOccurrences(LNom, " ", "_");
  FSuffixeMessageId = "." + LNom + "@" + EnAscii(ANomCompletMachine);
}

IPtr<IResultat> TEnvoiCourriersHtml::EnvoyerTout(const TypeParametresEmail& AParametres, bool APourTest, TCustomTraceur* ATraceur,
                                                 bool APrioritaire, const IPtr<ICallbackEMail>& ACallback)
{
  if (FMethodeEnvoiEMail)
    throw Exception(EnvoiCourriersHtml_RS_Reentrance.Texte());
  try {
    if (AParametres.ParametresIncomplets())
      return Erreur(ParametresInternet_RS_ParametresIncomplets.Texte());
  } catch (const Exception& E) {
    return Erreur(E.Message);
  }
  FMethodeEnvoiEMail = AParametres.MethodeEnvoiEMail;
  IPtr<IConvertisseurEMail> LConvertisseur = AParametres.ConvertisseurEMail;
  IPtr<IProtectionEnvoi> LProtection = AParametres.ProtectionEnvoi;
  if (FCourriers.empty() && !APourTest)
    return Erreur(EnvoiCourriersHtml_RS_AucunCourrier.Texte());
  if (LProtection) {
    LProtection->SetCourriers(&FCourriers);
    bool LAccepte = LProtection->Verifier();
    LProtection->SetCourriers(nullptr);
    if (!LAccepte)
      return Erreur(EnvoiCourriersHtml_RS_EnvoiHorsVarnethAnnule.Texte());
  }
  TypeCourriersSmtp LCourriers = LConvertisseur->Convertir(FCourriers, FMethodeEnvoiEMail->GetExpediteurImpose(), FInhiberCopieCourrier);
  FCourriers.clear();
  if (FProgression)
    FProgression->SetValeurMax(static_cast<int32_t>(LCourriers.size()) - 1);
  FMethodeEnvoiEMail->SetProgression(FProgression);
  FMethodeEnvoiEMail->SetTraceur(ATraceur);
  return FMethodeEnvoiEMail->Envoyer(LCourriers, ACallback, APrioritaire);
}
