/*
 * Follows a batch of HTML mails through each stage of sending, with no mail server involved:
 * recipients are compared with the publisher's domains, the mails are converted to their SMTP
 * form, a recording method notes what reaches it, and the outcomes are counted, summed up and
 * serialised. The helpers at the top supply the accounts, settings and mails that the tests start
 * from. Confirmation tests hand a message service to a TInscriptionMessages local, declared before
 * the check that needs it. EnvoyerTout accepts a batch once, so each scenario builds its own. The
 * last part sends malformed addresses through several entry points and expects the same refusal
 * from each.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Messagerie/ClientSmtp.h"
#include "CommunProduits/Messagerie/EnvoiCourriersHtml.h"
#include "CommunProduits/Messagerie/ProtectionEnvoi.h"
#include "CommunProduits/Messagerie/TestParametresSMTP.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/CommunProduits/Messagerie/EnvoiCourriersEssais.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

using namespace envoi_essai;

namespace
{
// The address goes through Create, which raises on a malformed one. Tests that need a bad address
// therefore write it into the record after this call.
TypeInfoExpediteurSmtp Compte(const char* AAdresse, const char* ANom = "Compte")
{
  TypeInfoExpediteurSmtp L = InfoExpediteurSmtpParDefaut;
  L.NomEtAdresse = TypeNomEtAdresseEMail::Create(ANom, AAdresse);
  L.Confirmes = true;
  return L;
}

// One confirmed account and a confirmed SMTP part are enough for the settings to count as
// complete. Tests of incomplete or unconfirmed settings start from this value and take something
// away, such as NomServeur.
TypeParametresSmtp Parametres(const char* AAdresseCompte)
{
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  P.ComptesExpediteur.AjouterInfoExpediteur(Compte(AAdresseCompte));
  P.ConfigSmtp.NomServeur = "smtp.ecole.fr";
  P.ConfigSmtp.NomClient = "poste.ecole.fr";
  P.ConfigSmtp.Confirmes = true;
  P.ConfigSmtp.CompleterValeursParDefaut();
  return P;
}

// Every address becomes a direct recipient without a display name; a test that wants another kind
// adds it to the mail afterwards. The new mail stays in the batch, where GetCourriersHtml finds
// it, so nothing is released here.
void Ajouter(TEnvoiCourriersHtml& AEnvoi, std::vector<std::string> AAdresses)
{
  TCourrierHtml* L = AEnvoi.NouveauCourrierHtml();
  for (const std::string& A : AAdresses)
    L->AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", A), gdeDirect);
  L->SetObjet("essai");
  L->SetContenuHtml("<p>x</p>");
}

// Pairs a batch with its own recording method, so that call counts and captured mails start from
// zero in each scenario.
struct Lot
{
  TEnvoiCourriersHtml FEnvoi{"Brevane Serveur", "", false, "poste.ecole.fr"};
  IPtr<TMethodeEssai> FMethode{Creer<TMethodeEssai>()};
  // The three services are filled in by position: method, converter made for these settings, then
  // protection. A null protection means that the recipients are not checked.
  TypeParametresEmail Services(IPtr<IProtectionEnvoi> AProtection, const TypeParametresSmtp& AParametres)
  {
    // A second reference is made from the raw pointer, so FMethode can still be read once the
    // services have been destroyed at the end of the call.
    return {IPtr<IMethodeEnvoiEMail>(FMethode.get()),
            IPtr<TInstanciateurConvertisseurStandard>(Creer<TInstanciateurConvertisseurStandard>())->Creer(AParametres), AProtection};
  }
};
}  // namespace

// ---- Protection ----------------------------------------------------------------------------

TEST(ProtectionEnvoi, QuiEstProtegeEtQuiEstExterne)
{
  IPtr<IInstanciateurProtectionEnvoi> LCasParCas(Creer<TInstanciateurProtectionEnvoiCasParCas>());
  EXPECT_FALSE(LCasParCas->Creer(Parametres("moi@ecole.fr")));  // not a maker's account: no check at all
  // The account's domain decides whether a protection is created, and it has to match to its end:
  // varneth.fr.evil.com only begins with the right name. The next line shows that case is ignored.
  EXPECT_FALSE(LCasParCas->Creer(Parametres("moi@varneth.fr.evil.com")));
  EXPECT_TRUE(LCasParCas->Creer(Parametres("moi@VARNETH.fr")));

  struct TCas
  {
    const char* Adresse;
    bool Editeur;
  };
  // What follows the @ has to be a listed domain as a whole. Brevane.FR passes because case is
  // ignored, sous.varneth.fr fails because a subdomain does not count, and varneth.fr alone fails
  // because it is a domain without a mailbox.
  for (const TCas& C : {TCas{"a@varneth.fr", true}, TCas{"a@Brevane.FR", true}, TCas{"x@varneth.fr.evil.com", false},
                        TCas{"x@sous.varneth.fr", false}, TCas{"varneth.fr", false}, TCas{"x@evil.com", false}})
    EXPECT_EQ(EstAdresseEditeur(C.Adresse, DomainesEditeurParDefaut), C.Editeur) << C.Adresse;
}

TEST(ProtectionEnvoi, ConfirmationCasParCas)
{
  // Answers 1, which counts as a confirmation, and keeps each question so that the test can
  // compare its text and count how many were asked.
  IPtr<TGestionMessageEssai> LMessages(Creer<TGestionMessageEssai>(1));
  TInscriptionMessages LInscription(LMessages);
  TEnvoiCourriersHtml LEnvoi("Brevane", "", false, "poste");
  Ajouter(LEnvoi, {"b@varneth.fr", "zoe@ailleurs.fr"});
  Ajouter(LEnvoi, {"zoe@ailleurs.fr"});
  Ajouter(LEnvoi, {"zoe@ailleurs.fr", "adam@ailleurs.fr"});
  // The display name looks like an inside address while the real address is outside, so only a
  // check on the address itself catches it. Being a blind copy, it also shows that the check goes
  // beyond direct recipients.
  LEnvoi.GetCourriersHtml()[1]->AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("@varneth.fr", "c@dehors.fr"), gdeEnCopieCachee);
  IPtr<IProtectionEnvoi> LProtection(Creer<TProtectionEnvoiCasParCas>());
  LProtection->SetCourriers(&LEnvoi.GetCourriersHtml());
  EXPECT_TRUE(LProtection->Verifier());
  ASSERT_EQ(LMessages->FQuestions.size(), 1u);
  // each outside recipient once, sorted, joined by ", ", escaped for the HTML text
  EXPECT_EQ(LMessages->FQuestions[0],
            "Veuillez confirmer ou annuler l'envoi de courriers électroniques à ces adresses : "
            "\"@varneth.fr\" &lt;c@dehors.fr&gt;, adam@ailleurs.fr, zoe@ailleurs.fr"
            "|Message interne : confirmation d'envoi de courriers électroniques à des adresses hors Varneth|g5|b12|html1");

  // The earlier confirmation is not remembered. The same protection asks again for the same mails,
  // and this time the answer 2 refuses them.
  LMessages->FReponse = 2;
  EXPECT_FALSE(LProtection->Verifier());

  // the strict form asks nothing and refuses
  IPtr<IProtectionEnvoi> LStricte(Creer<TProtectionEnvoi>(true));
  LStricte->SetCourriers(&LEnvoi.GetCourriersHtml());
  EXPECT_FALSE(LStricte->Verifier());
  // Both questions come from the two calls on LProtection, so the strict form refused without
  // consulting the message service.
  EXPECT_EQ(LMessages->FQuestions.size(), 2u);

  // all inside: nothing asked
  TEnvoiCourriersHtml LInterne("Brevane", "", false, "poste");
  Ajouter(LInterne, {"a@varneth.fr", "b@brevane.fr"});
  // SetCourriers replaces the list under check, so one protection object can serve several batches
  // in turn.
  LProtection->SetCourriers(&LInterne.GetCourriersHtml());
  EXPECT_TRUE(LProtection->Verifier());
  LStricte->SetCourriers(&LInterne.GetCourriersHtml());
  EXPECT_TRUE(LStricte->Verifier());
  EXPECT_EQ(LMessages->FQuestions.size(), 2u);
}

TEST(ProtectionEnvoi, SansServiceDeMessagesRefus)
{
  // With a null service there is nobody to ask, and the case-by-case form then refuses instead of
  // letting the outside recipient through.
  TInscriptionMessages LInscription(nullptr);
  TEnvoiCourriersHtml LEnvoi("Brevane", "", false, "poste");
  Ajouter(LEnvoi, {"zoe@ailleurs.fr"});
  IPtr<IProtectionEnvoi> LProtection(Creer<TProtectionEnvoiCasParCas>());
  LProtection->SetCourriers(&LEnvoi.GetCourriersHtml());
  EXPECT_FALSE(LProtection->Verifier());
}

// ---- Manager, converter, SMTP callback -----------------------------------------------------

TEST(MethodesEnvoi, GestionnaireEtConvertisseur)
{
  // The converter source is given, but the source of protections is null, which is why
  // CreerProtectionEnvoi returns null further down.
  IPtr<TGestionnaireMethodeEnvoiEMail> LGestionnaire(
    Creer<TGestionnaireMethodeEnvoiEMail>(IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()), nullptr));
  TypeParametresSmtp LParametres = Parametres("moi@varneth.fr");
  // No constructor is registered yet, so the manager returns null and does not raise. The bundle
  // built from that null on the next line reports itself as incomplete.
  EXPECT_FALSE(LGestionnaire->CreerMethodeEnvoiEMail(LParametres));
  EXPECT_TRUE((TypeParametresEmail{LGestionnaire->CreerMethodeEnvoiEMail(LParametres), nullptr, nullptr}.ParametresIncomplets()));
  EXPECT_FALSE(LGestionnaire->CreerProtectionEnvoi(LParametres));  // no protection instanciator
  IPtr<TMethodeEssai> LMethode(Creer<TMethodeEssai>());
  LGestionnaire->AjouterConstructeur(IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurEssai>(LMethode)));
  // This compares identity: the manager hands out the very instance held by the registered
  // constructor, which is what lets a test read LMethode after a send.
  EXPECT_EQ(LGestionnaire->CreerMethodeEnvoiEMail(LParametres).get(), static_cast<IMethodeEnvoiEMail*>(LMethode.get()));

  struct TCas
  {
    // The sender imposed on the whole conversion. An empty record leaves the account to send under
    // its own address.
    TypeNomEtAdresseEMail Impose;
    const char* Enveloppe;
    const char* From;
    const char* ReplyTo;  // nullptr: none
  };
  // An imposed sender takes over the envelope and the From address, and the account's own address
  // moves to Reply-To so that answers still reach it. The names are joined as "Compte via
  // Service", or stay "Compte" when the imposed sender has no name. With nothing imposed, From
  // already carries the account's address and no Reply-To is written.
  const TCas Cas[] = {
    {TypeNomEtAdresseEMail::Create("Service", "service@varneth.fr"), "service@varneth.fr",
     "From: \"Compte via Service\" <service@varneth.fr>\r\n", "Reply-To: moi@varneth.fr\r\n"},
    {TypeNomEtAdresseEMail::Create("", "service@varneth.fr"), "service@varneth.fr", "From: \"Compte\" <service@varneth.fr>\r\n",
     "Reply-To: moi@varneth.fr\r\n"},
    {TypeNomEtAdresseEMail{}, "moi@varneth.fr", "From: \"Compte\" <moi@varneth.fr>\r\n", nullptr},
  };
  for (const TCas& C : Cas) {
    TEnvoiCourriersHtml LEnvoi("Brevane", "", false, "poste");
    Ajouter(LEnvoi, {"a@varneth.fr"});
    Ajouter(LEnvoi, {"b@varneth.fr"});
    TypeCourriersSmtp LCourriers =
      LGestionnaire->CreerConvertisseurEMail(LParametres)->Convertir(LEnvoi.GetCourriersHtml(), C.Impose, false);
    ASSERT_EQ(LCourriers.size(), 2u);
    for (const TypeCourrierSmtp& L : LCourriers) {
      EXPECT_EQ(L.Expediteur.Adresse, C.Enveloppe);
      EXPECT_NE(L.Donnees.find(C.From), std::string::npos) << L.Donnees;
      // In the third case the header has to be absent altogether, so its presence is compared
      // first and its content only when one is expected.
      EXPECT_EQ(L.Donnees.find("Reply-To: ") != std::string::npos, C.ReplyTo != nullptr);
      if (C.ReplyTo) {
        EXPECT_NE(L.Donnees.find(C.ReplyTo), std::string::npos);
      }
    }
    // one date for the call; the HTML parts are gone once written
    EXPECT_EQ(LEnvoi.GetCourriersHtml()[0]->GetDateRfc822Courrier(), LEnvoi.GetCourriersHtml()[1]->GetDateRfc822Courrier());
    // The converted mails are still in the list, but their sections have been emptied, so their
    // content is no longer there for a second conversion.
    EXPECT_EQ(LEnvoi.GetCourriersHtml()[0]->GetNombreSections(), 0);
  }
}

TEST(MethodesEnvoi, RapportsDeSessionDansLeResultat)
{
  IPtr<TResultatEnvoiCourriersHtml> LResultat(Creer<TResultatEnvoiCourriersHtml>());
  // The callback has to do all its work without a tracer.
  TCustomTraceur* LTraceur = nullptr;
  TypeCourrierSmtp LCourrier;
  LCourrier.Destinataires[gdeDirect].push_back(TypeNomEtAdresseEMail::Create("A", "a@x.fr"));
  LCourrier.Destinataires[gdeEnCopieCachee].push_back(TypeNomEtAdresseEMail::Create("", "c@x.fr"));
  // Appended as it stands to the server's text, hence the leading space: "550 non" becomes "550
  // non (pièce jointe)".
  LCourrier.ComplErreur = " (pièce jointe)";
  IPtr<ICallBackClientSmtp> LCallBack(
    Creer<TCallBackClientSmtpEnvoiCourriersHtml>(TypeCourriersSmtp{LCourrier, LCourrier}, LResultat, nullptr, LTraceur));
  // The first request hands over the whole list at once. The empty answer to the second one means
  // that there is nothing left to send.
  EXPECT_EQ(LCallBack->DemanderApprovisionement().size(), 2u);
  EXPECT_TRUE(LCallBack->DemanderApprovisionement().empty());
  LCallBack->TraiterEchecCourrierEnvoye("", LCourrier);  // abandoned: counted, no error text
  EXPECT_EQ(LResultat->GetNbEchecs(), 1);
  EXPECT_EQ(LResultat->GetNombreSousResultats(), 0);
  // Direct and blind-copy recipients of the failed mail are both listed, with the name when there
  // is one and as a bare address otherwise.
  EXPECT_EQ(LResultat->GetDestinatairesEnEchec(), (std::vector<std::string>{"\"A\" <a@x.fr>", "c@x.fr"}));
  LCallBack->TraiterEchecCourrierEnvoye("550 non", LCourrier);
  ASSERT_EQ(LResultat->GetNombreSousResultats(), 1);
  EXPECT_EQ(LResultat->GetSousResultats()[0]->GetMessage(), "550 non (pièce jointe)");
  LCallBack->TraiterSuccesCourrierEnvoye(LCourrier);
  // A session error belongs to no mail: it adds a second sub-result and leaves the count of
  // successes at 1.
  LCallBack->TraiterErreur("Délai");
  EXPECT_EQ(LResultat->GetNbSucces(), 1);
  EXPECT_EQ(LResultat->GetNombreSousResultats(), 2);
}

// ---- Results -------------------------------------------------------------------------------

TEST(ResultatEnvoiCourriersHtml, Resumes)
{
  IPtr<TResultatEnvoiCourriersHtml> R(Creer<TResultatEnvoiCourriersHtml>());
  R->AjouterSucces();
  R->AjouterSucces();
  R->AjouterEchec("550", {"b@x.fr", "a@x.fr"});
  EXPECT_TRUE(R->EstErreur());
  // The total covers both outcomes, 2 + 1 = 3, and the failures are shown as a part of it, 1/3.
  // The recipients were given as b then a and come out sorted. The text 550 stays out of this
  // summary; it is kept in a sub-result.
  EXPECT_EQ(
    R->GetMessage(),
    "Envoi d'e-mails : 3\r\n\r\nDes e-mails n'ont pas pu être envoyés : 1/3\r\nLes destinataires concernés sont :\r\n\ta@x.fr\r\n\tb@x.fr");

  IPtr<TResultatEnvoiCourriersHtml> LCopies(Creer<TResultatEnvoiCourriersHtml>());
  // With this flag, half of the total is announced as copies: four successes give "dont 2 copies",
  // and the one success and one failure of LUne give "dont 1 copie", in the singular.
  LCopies->SetAvecCopies(true);
  for (int I = 0; I < 4; ++I)
    LCopies->AjouterSucces();
  EXPECT_FALSE(LCopies->EstErreur());
  EXPECT_EQ(LCopies->GetMessage(), "Envoi d'e-mails : 4 (dont 2 copies pour conservation)\r\n\r\nL'envoi s'est bien déroulé.");

  IPtr<TResultatEnvoiCourriersHtml> LUne(Creer<TResultatEnvoiCourriersHtml>());
  LUne->SetAvecCopies(true);
  LUne->AjouterSucces();
  // A single failed recipient is named within the sentence, whereas several are listed on indented
  // lines of their own.
  LUne->AjouterEchec("", {"a@x.fr"});
  EXPECT_EQ(LUne->GetMessage(),
            "Envoi d'e-mails : 2 (dont 1 copie pour conservation)\r\n\r\nDes e-mails n'ont pas pu être envoyés : 1/2\r\nLe destinataire "
            "concerné est a@x.fr.");

  // a session that failed before any mail: an error, never said to have gone well
  IPtr<TResultatEnvoiCourriersHtml> LConnexion(Creer<TResultatEnvoiCourriersHtml>());
  // The cast through IErreur names the interface by which the error is taken as an IResultat.
  LConnexion->AjouterSousResultat(IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>("Erreur de connexion"))));
  // An error among the sub-results is enough to make the whole an error, although both counters
  // are still zero. The message then stops after the total.
  EXPECT_TRUE(LConnexion->EstErreur());
  EXPECT_EQ(LConnexion->GetMessage(), "Envoi d'e-mails : 0");
}

TEST(ResultatEnvoiCourriersHtml, EcritEtReluParSaClasse)
{
  // the result of a send made by a managed server comes back in a message
  IPtr<TResultatEnvoiCourriersHtml> R(Creer<TResultatEnvoiCourriersHtml>());
  R->SetAvecCopies(true);
  R->AjouterSucces();
  R->AjouterEchec("550 inconnu", {"b@x.fr", "\"Zoé\" <z@x.fr>"});
  // Written and read back through the interface, with no class named at the reading end, so the
  // stream itself has to tell which class to build.
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(static_cast<IResultat*>(R.get()), Tout()); });
  TLecteurBinaire LLecteur(LOctets);
  IPtr<IResultat> LRelu = Interroger<IResultat>(LLecteur.Formateur.LireObjetInterface(Tout()));
  // Leftover bytes would mean that writer and reader disagree on the fields, and whatever followed
  // in the message would be read out of step.
  EXPECT_EQ(LLecteur.Reste(), 0);
  IPtr<IResultatEnvoiCourriersHtml> LCompte;
  // The counters belong to a second interface. If another class had been rebuilt, this would fail
  // before they are read.
  ASSERT_TRUE(Supports(LRelu, LCompte));
  EXPECT_EQ(LCompte->GetNbSucces(), 1);
  EXPECT_EQ(LCompte->GetNbEchecs(), 1);
  EXPECT_EQ(LCompte->GetDestinatairesEnEchec(), R->GetDestinatairesEnEchec());
  // Equal messages also show that the copies flag survived, since the text mentions "dont 1 copie"
  // only when it is set.
  EXPECT_EQ(LRelu->GetMessage(), R->GetMessage());
  ASSERT_EQ(LRelu->GetNombreSousResultats(), 1);
  EXPECT_EQ(LRelu->GetSousResultats()[0]->GetMessage(), "550 inconnu");
}

// ---- Batch ---------------------------------------------------------------------------------

TEST(EnvoiCourriersHtml, CourriersDuLot)
{
  // The accents and the space matter here: neither may appear in a mail identifier, so the
  // expected values below hold ?col? and Brevane_Serveur.
  TEnvoiCourriersHtml LEnvoi("Brevane Serveur", "", false, "poste.écolé.fr");
  TCourrierHtml* L0 = LEnvoi.NouveauCourrierHtml();
  TCourrierHtml* L1 = LEnvoi.NouveauCourrierHtml();
  EXPECT_EQ(L0->GetNomMailer(), "Brevane Serveur");
  std::string LSep0 = L0->GetSeparateur(), LSep1 = L1->GetSeparateur();
  // The separator is the 15 characters of NouvelleSection, 17 characters common to the batch, and
  // the mail's rank from 0, which is one digit here: 33 in all.
  ASSERT_EQ(LSep0.size(), std::string("NouvelleSection").size() + 17 + 1);
  EXPECT_TRUE(LSep0.starts_with("NouvelleSection") && LSep0.ends_with("0") && LSep1.ends_with("1"));
  // Without the final rank the two separators are equal, so the rank alone tells the mails of one
  // batch apart.
  EXPECT_EQ(LSep0.substr(0, LSep0.size() - 1), LSep1.substr(0, LSep1.size() - 1));
  // The identifier reuses the separator without its 15-character prefix, and so is as distinct
  // from one mail to the next as the separator is.
  EXPECT_EQ(L0->GetIdentifiant(), LSep0.substr(15) + ".Brevane_Serveur@poste.?col?.fr");
  EXPECT_EQ(L1->GetIdentifiant(), LSep1.substr(15) + ".Brevane_Serveur@poste.?col?.fr");
  EXPECT_EQ(LEnvoi.GetNombreCourriersHtml(), 2);
  // A second argument, when given, becomes the mailer name in place of the first.
  TEnvoiCourriersHtml LAvecVersion("Brevane", "Brevane 2024.1.0.7", false, "poste");
  EXPECT_EQ(LAvecVersion.NouveauCourrierHtml()->GetNomMailer(), "Brevane 2024.1.0.7");
}

TEST(EnvoiCourriersHtml, EnvoyerTout)
{
  TypeParametresSmtp LParametres = Parametres("moi@ecole.fr");
  {
    // a test batch without mail reaches the method with none
    Lot L;
    IPtr<TCallbackEMailEssai> LFin(Creer<TCallbackEMailEssai>());
    // Both flags are true here and false in the next scenario. With the same empty batch, that
    // difference decides between a call to the method and a refusal.
    IPtr<IResultat> R = L.FEnvoi.EnvoyerTout(L.Services(nullptr, LParametres), true, nullptr, true, IPtr<ICallbackEMail>(LFin.get()));
    EXPECT_EQ(L.FMethode->FAppels, 1);
    EXPECT_TRUE(L.FMethode->FCourriers.empty());
    EXPECT_TRUE(L.FMethode->FPrioritaire);
    // The batch is spent even though it held no mail, and a repeated call raises instead of
    // returning an error result.
    EXPECT_THROW(L.FEnvoi.EnvoyerTout(L.Services(nullptr, LParametres), true, nullptr, true, nullptr), Exception);  // once only
  }
  {
    Lot L;
    IPtr<IResultat> R = L.FEnvoi.EnvoyerTout(L.Services(nullptr, LParametres), false, nullptr, false, nullptr);
    // An ordinary empty batch is reported through the result, without an exception and without
    // reaching the method.
    EXPECT_EQ(R->GetMessage(), "Il n'y a aucun courrier électronique à envoyer.");
    EXPECT_TRUE(R->EstErreur());
    EXPECT_EQ(L.FMethode->FAppels, 0);
  }
  {
    Lot L;
    // An unusable method is reported with the same text as incomplete settings, and this is found
    // before conversion, which is why the mail is still in the batch afterwards.
    L.FMethode->FUtilisable = false;
    Ajouter(L.FEnvoi, {"a@ecole.fr"});
    EXPECT_EQ(L.FEnvoi.EnvoyerTout(L.Services(nullptr, LParametres), false, nullptr, false, nullptr)->GetMessage(),
              "Les paramètres d'envoi des e-mails sont incomplets.");
    EXPECT_EQ(L.FEnvoi.GetNombreCourriersHtml(), 1);  // nothing converted
  }
  {
    // Cancel in the confirmation cancels the whole batch, allowed recipients included
    IPtr<TGestionMessageEssai> LMessages(Creer<TGestionMessageEssai>(2));
    TInscriptionMessages LInscription(LMessages);
    Lot L;
    Ajouter(L.FEnvoi, {"a@varneth.fr"});
    Ajouter(L.FEnvoi, {"a@dehors.fr"});
    IPtr<IResultat> R = L.FEnvoi.EnvoyerTout(L.Services(IPtr<IProtectionEnvoi>(Creer<TProtectionEnvoiCasParCas>()), LParametres), false,
                                             nullptr, false, nullptr);
    EXPECT_EQ(R->GetMessage(), "L'envoi de courriers électroniques à des adresses hors Varneth a été annulé.");
    EXPECT_EQ(L.FMethode->FAppels, 0);
    LMessages->FReponse = 1;
    // L has already been submitted and cannot be sent again, so the confirmed case needs a new
    // batch.
    Lot L2;
    Ajouter(L2.FEnvoi, {"a@dehors.fr"});
    EXPECT_FALSE(
      L2.FEnvoi
        .EnvoyerTout(L2.Services(IPtr<IProtectionEnvoi>(Creer<TProtectionEnvoiCasParCas>()), LParametres), false, nullptr, false, nullptr)
        ->EstErreur());
    EXPECT_EQ(L2.FMethode->FCourriers.size(), 1u);
    EXPECT_EQ(L2.FEnvoi.GetNombreCourriersHtml(), 0);  // converted, then freed
  }
}

// ---- Settings test -------------------------------------------------------------------------

TEST(TestParametresSMTP, Tester)
{
  IPtr<IInformationApplication> LInfo(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
  IPtr<TMethodeEssai> LMethode(Creer<TMethodeEssai>());
  IPtr<TGestionnaireMethodeEnvoiEMail> LGestionnaire(
    Creer<TGestionnaireMethodeEnvoiEMail>(IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()), nullptr));
  LGestionnaire->AjouterConstructeur(IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurEssai>(LMethode)));

  // neither the account nor the SMTP part confirmed: the test confirms them
  TTestParametresSMTP LTest(LInfo);
  LTest.FGestionnaireMethodeEnvoiEMail = LGestionnaire;
  LTest.FParametresSmtp = Parametres("moi@ecole.fr");
  LTest.FParametresSmtp.ConfigSmtp.Confirmes = false;
  LTest.FParametresSmtp.ComptesExpediteur.InfoExpediteurs[0].Confirmes = false;
  IPtr<IResultat> R = LTest.Tester(nullptr);
  EXPECT_FALSE(R->EstErreur()) << R->GetMessage();
  ASSERT_EQ(LMethode->FCourriers.size(), 1u);
  const TypeCourrierSmtp& LCourrier = LMethode->FCourriers[0];
  // The account writes to itself: the test mail has the same address as sender and recipient, so
  // no other mailbox is involved.
  EXPECT_EQ(LCourrier.Destinataires[gdeDirect][0].Adresse, "moi@ecole.fr");
  EXPECT_EQ(LCourrier.Expediteur.Adresse, "moi@ecole.fr");
  // The SMTP client name and the version label make up the subject, and the same text is expected
  // again as the title of the HTML page.
  std::string LObjet = "Test d'envoi d'e-mail (poste.ecole.fr, " + LInfo->LibelleVersion(4, 0) + ")";
  EXPECT_EQ(LCourrier.Objet, LObjet);
  EXPECT_NE(LCourrier.Donnees.find("<p>Ceci est un test.</p>"), std::string::npos);
  EXPECT_NE(LCourrier.Donnees.find("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n  <head>"),
            std::string::npos);
  EXPECT_NE(LCourrier.Donnees.find("    <title>" + LObjet + "</title>\r\n"), std::string::npos);
  EXPECT_TRUE(LMethode->FPrioritaire);

  // an account in use that is not in the list joins the copy of the accounts, confirmed; known by
  // its address alone it has no display name, which the accounts' rule requires
  TTestParametresSMTP LHorsListe(LInfo);
  LHorsListe.FGestionnaireMethodeEnvoiEMail = LGestionnaire;
  LHorsListe.FParametresSmtp = Parametres("autre@ecole.fr");
  LHorsListe.FParametresSmtp.ComptesExpediteur.CompteUtilise = "moi@ecole.fr";
  EXPECT_EQ(LHorsListe.Tester(nullptr)->GetMessage(), "Les paramètres d'envoi des e-mails sont incomplets.");
  // The account was added even though the test ended in a refusal: the list is completed before
  // the settings are judged, and the addition is not undone.
  ASSERT_EQ(LHorsListe.FParametresSmtp.ComptesExpediteur.InfoExpediteurs.size(), 2u);
  EXPECT_EQ(LHorsListe.FParametresSmtp.ComptesExpediteur.InfoExpediteurs[1].NomEtAdresse.Adresse, "moi@ecole.fr");
  EXPECT_TRUE(LHorsListe.FParametresSmtp.ComptesExpediteur.InfoExpediteurs[1].Confirmes);
  EXPECT_EQ(LHorsListe.FParametresSmtp.ComptesExpediteur.CompteUtilise, "moi@ecole.fr");

  TTestParametresSMTP LSansServeur(LInfo);
  LSansServeur.FGestionnaireMethodeEnvoiEMail = LGestionnaire;
  LSansServeur.FParametresSmtp = Parametres("moi@ecole.fr");
  // Cleared after Parametres has filled in the defaults. Tester does not supply a server name
  // itself and answers with an error result, not an exception.
  LSansServeur.FParametresSmtp.ConfigSmtp.NomServeur.clear();
  IPtr<IResultat> E = LSansServeur.Tester(nullptr);
  EXPECT_TRUE(E->EstErreur());
  EXPECT_EQ(E->GetMessage(), "Les paramètres d'envoi des e-mails sont incomplets.");
}

// ---- Addresses checked where they enter ----------------------------------------------------

namespace
{
// The order of the values is relied on. The first three serve as indexes into LGenres, and
// comparisons with CopieCachee and Expediteur separate the mail's recipients from the account's
// own addresses.
enum class TGenreAdresse { Direct, Copie, CopieCachee, Expediteur, Reponse };

// The settings whose sender (or reply address) is AAdresse, as read from a file or a server.
TypeParametresSmtp ParametresAvecAdresse(TGenreAdresse AGenre, const std::string& AAdresse)
{
  // The settings are first built with a valid address, because a bad one would already be refused
  // there. The address under test is then written straight into the record.
  TypeParametresSmtp LParametres = Parametres("moi@ecole.fr");
  TypeInfoExpediteurSmtp& LCompte = LParametres.ComptesExpediteur.InfoExpediteurs[0];
  if (AGenre == TGenreAdresse::Expediteur) {
    LCompte.NomEtAdresse.Adresse = AAdresse;
    // The account in use is designated by its address, so both are changed together and still
    // point to the same entry.
    LParametres.ComptesExpediteur.CompteUtilise = AAdresse;
  }
  // For the three recipient kinds neither branch applies and the settings stay valid; the address
  // goes into the mail instead.
  if (AGenre == TGenreAdresse::Reponse)
    LCompte.AdresseReponse = AAdresse;
  return LParametres;
}

// Each call builds its own recording method, so nothing is carried over from one address to the
// next. The method is not returned, since the callers look only at messages.
IPtr<TGestionnaireMethodeEnvoiEMail> GestionnaireEssai()
{
  IPtr<TGestionnaireMethodeEnvoiEMail> LGestionnaire(
    Creer<TGestionnaireMethodeEnvoiEMail>(IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()), nullptr));
  LGestionnaire->AjouterConstructeur(IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurEssai>(Creer<TMethodeEssai>())));
  return LGestionnaire;
}

// The settings test's result for those settings: its message, "" when it succeeded.
std::string TesterLesParametres(TGenreAdresse AGenre, const std::string& AAdresse)
{
  TTestParametresSMTP LTest(IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune)));
  LTest.FGestionnaireMethodeEnvoiEMail = GestionnaireEssai();
  LTest.FParametresSmtp = ParametresAvecAdresse(AGenre, AAdresse);
  IPtr<IResultat> R = LTest.Tester(nullptr);
  return R->EstErreur() ? R->GetMessage() : "";
}

// What becomes of a mail whose address of AGenre is AAdresse, entered as a record would come from
// a file or a server (not through Create): the message of the refusal, or "" when nothing
// refused it and its headers and envelope were written.
std::string Entrer(TGenreAdresse AGenre, const std::string& AAdresse)
{
  const TypeParametresSmtp LParametres = ParametresAvecAdresse(AGenre, AAdresse);
  // The refusal may come when the recipient is added, when the converter is created or used, or
  // when the envelope is written. A single try covers them all, so the tests fix the text of the
  // refusal and not the stage that raises it.
  try {
    TEnvoiCourriersHtml LEnvoi("Brevane", "", false, "poste");
    TCourrierHtml* LCourrier = LEnvoi.NouveauCourrierHtml();
    LCourrier->AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", "a@ecole.fr"), gdeDirect);
    const TypeGenreDestinataireEMail LGenres[] = {gdeDirect, gdeEnCopie, gdeEnCopieCachee};
    // The value of the kind is the index: Copie is 1 and selects gdeEnCopie. For the sender and
    // the reply address, the bad value is already in the settings and the mail keeps its one valid
    // recipient.
    if (AGenre <= TGenreAdresse::CopieCachee)
      LCourrier->AjouterDestinataireDeGenre(TypeNomEtAdresseEMail{"", AAdresse}, LGenres[static_cast<int>(AGenre)]);
    TypeCourriersSmtp LCourriers =
      GestionnaireEssai()->CreerConvertisseurEMail(LParametres)->Convertir(LEnvoi.GetCourriersHtml(), {}, false);
    // The commands are thrown away; building them is what matters, because the envelope is a
    // further place where an address gets written, including that of a blind copy.
    for (const TypeCourrierSmtp& L : LCourriers)
      (void)TClientSmtp::CommandesEnveloppe(L, false);
  } catch (const Exception& E) {
    return E.Message;
  }
  return "";
}
}  // namespace

TEST(AdressesEMail, RefuseesOuEllesEntrent)
{
  // The null character is built with a count because a "\0" literal would convert to an empty
  // string, leaving a perfectly valid address to test.
  const std::string Mauvais[] = {"\r", "\n", "\r\n", std::string(1, '\0'), "\t", "\x1b", "\x7f", "<", ">"};
  const TGenreAdresse Genres[] = {TGenreAdresse::Direct, TGenreAdresse::Copie, TGenreAdresse::CopieCachee, TGenreAdresse::Expediteur,
                                  TGenreAdresse::Reponse};
  for (TGenreAdresse LGenre : Genres) {
    // Written out unchanged, this value would close the bracket and put a second recipient command
    // on a line of its own.
    std::vector<std::string> LAdresses = {"a@ecole.fr>\r\nRCPT TO:<x@ailleurs.fr"};
    // The character goes in the middle of an otherwise valid address, where trimming the ends
    // could not remove it.
    for (const std::string& M : Mauvais)
      LAdresses.push_back("a" + M + "b@ecole.fr");
    for (const std::string& A : LAdresses) {
      const std::string LRefus = "L'adresse e-mail \"" + A + "\" est mal formée.";
      // The address is made visible in the failure output, since raw control characters would
      // garble the report.
      EXPECT_EQ(Entrer(LGenre, A), LRefus) << static_cast<int>(LGenre) << " " << TexteVisibleSmtp(A);
      // The settings hold only the sender and the reply address, so the settings test has nothing
      // to refuse for the recipient kinds.
      if (LGenre >= TGenreAdresse::Expediteur) {
        EXPECT_EQ(TesterLesParametres(LGenre, A), LRefus) << static_cast<int>(LGenre) << " " << TexteVisibleSmtp(A);
      }
      EXPECT_EQ(pki::MessageDe([&] { (void)TypeNomEtAdresseEMail::Create("Nom", A); }), LRefus);
    }
    // angle brackets belong to a quoted mailbox name
    EXPECT_EQ(Entrer(LGenre, "\"a<b>\"@ecole.fr"), "") << static_cast<int>(LGenre);
    EXPECT_EQ(TesterLesParametres(LGenre, "\"a<b>\"@ecole.fr"), "") << static_cast<int>(LGenre);
  }

  // an account enters the settings checked
  TypeComptesExpediteur LComptes;
  TypeInfoExpediteurSmtp LCompte = Compte("moi@ecole.fr");
  // The address for copies is not one of the kinds tried above; it is checked when the account is
  // added.
  LCompte.AdresseDesCopies = "copies@ecole.fr\r\nRCPT TO:<x@ailleurs.fr>";
  EXPECT_EQ(pki::MessageDe([&] { LComptes.AjouterInfoExpediteur(LCompte); }),
            "L'adresse e-mail \"copies@ecole.fr\r\nRCPT TO:<x@ailleurs.fr>\" est mal formée.");
  // The refusal comes before the insertion, so a rejected account leaves no trace in the list.
  EXPECT_TRUE(LComptes.InfoExpediteurs.empty());
}
