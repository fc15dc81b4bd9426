#include "CommunProduits/Messagerie/TestParametresSMTP.h"

#include "CommunProduits/Messagerie/EnvoiCourriersHtml.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr const char* ModeleHtml = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                                   "<html>\r\n"
                                   "  <head>\r\n"
                                   "    <meta http-equiv=\"Content-Type\"\r\n"
                                   "          content=\"text/html; charset=us-ascii\">\r\n"
                                   "    <title>%0:s</title>\r\n"
                                   "  </head>\r\n"
                                   "  <body>\r\n"
                                   "    <p>%1:s</p>\r\n"
                                   "  </body>\r\n"
                                   "</html>";
}  // namespace

IPtr<IResultat> TTestParametresSMTP::Tester(const IPtr<ICallbackEMail>& ACallback)
{
  try {
    TypeInfoExpediteurSmtp LCompte = FParametresSmtp.GetInfoExpediteur();
    LCompte.Confirmes = true;
    TypeComptesExpediteur LComptes = FParametresSmtp.ComptesExpediteur.Dupliquer();
    LComptes.AjouterInfoExpediteur(LCompte);
    FParametresSmtp.ComptesExpediteur = LComptes;
    FParametresSmtp.ConfigSmtp.Confirmes = true;
    FParametresSmtp.Verifier();

    TypeParametresEmail LParametresEmail{FGestionnaireMethodeEnvoiEMail->CreerMethodeEnvoiEMail(FParametresSmtp),
                                         FGestionnaireMethodeEnvoiEMail->CreerConvertisseurEMail(FParametresSmtp),
                                         FGestionnaireMethodeEnvoiEMail->CreerProtectionEnvoi(FParametresSmtp)};
    LParametresEmail.Verifier();

    std::string LNomEtVersion = FInformationApplication->LibelleVersion(4, 0);
    std::string LObjet = Format(TestParametresSMTP_RS_Objet_SS, {FParametresSmtp.ConfigSmtp.NomClient, LNomEtVersion});
    TEnvoiCourriersHtml LEnvoi(FInformationApplication->GetNomProduit(), LNomEtVersion, false);
    TCourrierHtml* LCourrier = LEnvoi.NouveauCourrierHtml();
    LCourrier->AjouterDestinataireDeGenre(LCompte.NomEtAdresse, gdeDirect);
    LCourrier->SetObjet(LObjet);
    LCourrier->SetContenuHtml(Format(ModeleHtml, {LObjet, TestParametresSMTP_RS_CeciEstUnTest.Texte()}));
    return LEnvoi.EnvoyerTout(LParametresEmail, false, FTraceur, true, ACallback);
  } catch (const Exception& E) {
    return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(E.Message)));
  }
}
