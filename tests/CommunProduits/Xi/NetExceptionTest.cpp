/*
 * Checks how network exceptions, results and data objects behave once written and read back or run
 * through their steps. Exceptions are written by EcrireLevee, then rebuilt by Relire as an
 * exception_ptr that RelireComme turns into a typed copy; results take a similar path through
 * RelireResultat. The data tests replace each step of TCustomNetDonnee by one that logs its name
 * and fails on demand, which shows the order of the steps and how their errors are gathered
 * without a real stream.
 */
#include <gtest/gtest.h>

#include "tests/CommunProduits/Serialisation/ExceptionsEchangees.h"
#include "CommunProduits/Xi/NetDonnee.h"
#include "CommunProduits/Xi/NetException.h"
#include "CommunProduits/Xi/NetResultat.h"
#include "CommunProduits/Xi/XiObj.h"

namespace
{
using essai::EcrireLevee;
using essai::Relire;
using essai::Tout;

// Gives back a copy of the rebuilt exception. A class derived from E is caught too, so tests that
// need the exact class also compare ClassName(). An exception of another class is not caught here
// and fails the test.
template <class E>
E RelireComme(const TBytes& AOctets)
{
  try {
    std::rethrow_exception(Relire(AOctets));
  } catch (const E& e) {
    return e;
  }
  ADD_FAILURE() << "not rebuilt as its class";
  throw;
}

// The bytes go into a second stream so that reading starts at the beginning. The caller has to
// hold its own reference to AResultat during the call.
IPtr<IResultat> RelireResultat(IResultat* AResultat)
{
  TBytesStream LFlux;
  TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
  LEcrivain.EcrireObjetInterface(AResultat, Tout());
  TBytesStream LLecture(LFlux.Bytes());
  TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LLecture, false);
  IPtr<IInterface> LObjet;
  LLecteur.LireObjetInterface(LObjet, Tout());
  return Comme<IResultat>(LObjet);
}
}  // namespace

TEST(ExceptionsNet, RebatiesParLeurClasseAvecLeurResultat)
{
  auto E = ExceptionNetAvecErreur<EExceptionEcritureDisqueNonPret>("Disque absent");
  auto L = RelireComme<EExceptionEcritureDisqueNonPret>(EcrireLevee(E));
  EXPECT_EQ(L.ClassName(), "EExceptionEcritureDisqueNonPret");
  EXPECT_EQ(L.Message, "Disque absent");
  ASSERT_TRUE(L.Resultat());
  EXPECT_EQ(L.Resultat()->GetMessage(), "Disque absent");
}

TEST(ExceptionsNet, VersionUlterieureRelueAvecSesCinqChampsApresLeTitre)
{
  EExceptionAbandonLectureVersionUlterieure E;
  E.FTitre = "Titre";
  E.FURLSiteWeb = "https://exemple.fr";
  E.FCommandeMAJ = true;
  E.FEnConsult = true;
  E.FNomProduit = "Produit";
  E.FVersionLue = "2026.2";
  TBytes LOctets = EcrireLevee(E);
  auto L = RelireComme<EExceptionAbandonLectureVersionUlterieure>(LOctets);
  // Not set above: the cause comes from the default constructor.
  EXPECT_EQ(L.FCause, TypeCauseAbandonLecture::VersionUlterieure);
  EXPECT_EQ(L.FTitre, "Titre");
  EXPECT_EQ(L.FURLSiteWeb, "https://exemple.fr");
  EXPECT_TRUE(L.FCommandeMAJ);
  EXPECT_TRUE(L.FEnConsult);
  EXPECT_EQ(L.FNomProduit, "Produit");
  EXPECT_EQ(L.FVersionLue, "2026.2");
  // The tail of the stream: cause 3 on 4 bytes, the title, then the five fields in order.
  const uint8_t LFin[] = {3, 0, 0, 0, 5, 0, 0, 0, 'T', 'i', 't', 'r', 'e', 18, 0, 0, 0};
  auto LPos = std::search(LOctets.begin(), LOctets.end(), std::begin(LFin), std::end(LFin));
  ASSERT_NE(LPos, LOctets.end());
  // 17 bytes matched by LFin (4 + 4 + 5 + 4), 18 for the address, 2 for the booleans, then 4 + 7
  // for "Produit" and 4 + 6 for "2026.2": 58 in all. An added or widened field changes the sum and
  // fails here.
  EXPECT_EQ(LOctets.end() - LPos, 17 + 18 + 2 + 4 + 7 + 4 + 6);
}

TEST(ExceptionsNet, AbandonDeLectureReluAvecSaCauseEtSonTitre)
{
  auto L = RelireComme<EExceptionAbandonLecture>(
    EcrireLevee(EExceptionAbandonLecture(TypeCauseAbandonLecture::ServiceWebRGPDInjoignable, "Titre", "Message")));
  EXPECT_EQ(L.ClassName(), "EExceptionAbandonLecture");
  EXPECT_EQ(L.FCause, TypeCauseAbandonLecture::ServiceWebRGPDInjoignable);
  EXPECT_EQ(L.FTitre, "Titre");
  EXPECT_EQ(L.Message, "Message");
}

TEST(ExceptionsNet, LeNomDuFichierDeBackupResteChezLEmetteur)
{
  EExceptionAbandonPourRecuperationBackup E;
  E.FNomFichierBackup = "/var/base.bak";
  EXPECT_EQ(RelireComme<EExceptionAbandonPourRecuperationBackup>(EcrireLevee(E)).FNomFichierBackup, "");
}

TEST(ExceptionsNet, LesArretsNecessairesSeReconnaissentParLeurInterface)
{
  std::exception_ptr p = Relire(EcrireLevee(EExceptionArretClientNecessaire()));
  try {
    std::rethrow_exception(p);
  } catch (EExceptionNet& e) {
    IPtr<IArretCommunicationNecessaire> LArret;
    // Caught by the common class, then asked for the interface: a handler can recognise a
    // necessary stop without knowing the concrete class. The cast picks the interface through
    // which Supports asks.
    EXPECT_TRUE(Supports(static_cast<IExceptionAvecResultat*>(&e), LArret));
    EXPECT_EQ(e.ClassName(), "EExceptionArretClientNecessaire");
  }
  EExceptionLectureFichier LAutre;
  IPtr<IArretCommunicationNecessaire> LArret;
  EXPECT_FALSE(Supports(static_cast<IExceptionAvecResultat*>(&LAutre), LArret));
}

TEST(ExceptionsNet, TitreEtMessageSelonLaCause)
{
  using C = TypeCauseAbandonLecture;
  struct Cas
  {
    C Cause;
    std::string Message;
    std::string Titre, MessageAttendu;
  };
  const std::string LInconnue = "Lecture de ce fichier de données impossible !";
  const Cas LCas[] = {
    {C::ResterSilencieux, "", "", ""},
    {C::CausePreRenseignee, "Donné", "Titre donné", "Donné"},
    {C::CausePreRenseignee, "", "Lecture de la base impossible", LInconnue},
    {C::PasDErreur, "", "Lecture de la base impossible", LInconnue},
    {C::ErreurInconnue, "x", "Lecture de la base impossible", LInconnue},
    {C::BaseClientNonConsultable, "", "Consultation de la base client impossible !",
     "Il vous manque le certificat \"Intervenant SAV\" pour lire des bases client !!!"},
    {C::ServiceWebRGPDInjoignable, "", "Consultation de la base client impossible !", "Service Web RGPD injoignable"},
  };
  for (const Cas& c : LCas) {
    // A title is passed only with a prefilled cause and a message. "Donné" given with
    // CausePreRenseignee is kept, while "x" given with ErreurInconnue is replaced by the general
    // text.
    EExceptionAbandonLecture E(c.Cause, c.Cause == C::CausePreRenseignee && !c.Message.empty() ? "Titre donné" : "", c.Message);
    E.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(E.FTitre, c.Titre) << static_cast<int>(c.Cause);
    EXPECT_EQ(E.Message, c.MessageAttendu) << static_cast<int>(c.Cause);
  }
}

TEST(ExceptionsNet, VersionUlterieureDemandeLaMiseAJour)
{
  EExceptionAbandonLectureVersionUlterieure E;
  E.FNomProduit = "Brevane";
  // The percent sign and the parentheses have to reach the message unchanged.
  E.FVersionLue = "2027.1 (100%)";
  E.FURLSiteWeb = "https://exemple.fr";
  E.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(E.FTitre, "Mettez à jour Brevane !");
  EXPECT_EQ(E.Message,
            "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de 2027.1 (100%) "
            "(<a href=\"https://exemple.fr\">https://exemple.fr</a>)");
  // The same object is worked out again: the new texts replace the old ones, and with both flags
  // set the menu path takes the place of the link.
  E.FEnConsult = true;
  E.FCommandeMAJ = true;
  E.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(E.FTitre, "Mettez à jour votre version de consultation de Brevane !");
  EXPECT_EQ(E.Message,
            "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de 2027.1 (100%) "
            "(Assistance > Mise à jour...)");
}

// ---- Results ----------------------------------------------------------------------------

TEST(ResultatsNet, MessagesEtExceptionsConstruites)
{
  struct Cas
  {
    IPtr<IErreur> R;
    std::string Message;
    // Whether CreerException builds an EResultatAnnulation. In the cases below it does when index
    // information is given, and a plain EResultat otherwise.
    bool Annulation;
  };
  const Cas LCas[] = {
    {IPtr<IErreur>(Creer<TResultatBaseArticleInexistant>()), "Article Inexistant", false},
    {IPtr<IErreur>(Creer<TResultatBaseCreationImpossible>()), "Cet article existe déjà", false},
    {IPtr<IErreur>(Creer<TResultatBaseCreationImpossible>(nullptr, "par_nom")), "Cet article existe déjà", true},
    {IPtr<IErreur>(Creer<TResultatBaseModificationImpossible>(nullptr, "par_nom")), "Modification impossible", true},
    {IPtr<IErreur>(Creer<TResultatBaseSuppressionImpossible>()), "Suppression impossible", false},
    {IPtr<IErreur>(Creer<TResultatBaseArticleParDefaut>()), "Le traitement n'est pas autorisé sur un article par défaut", false},
  };
  for (const Cas& c : LCas) {
    EXPECT_EQ(c.R->GetMessage(), c.Message);
    EXPECT_TRUE(c.R->EstErreur());
    // Handlers are tried in order, so EResultatAnnulation has to come before EResultat, which also
    // takes the classes derived from it.
    try {
      std::rethrow_exception(c.R->CreerException());
    } catch (const EResultatAnnulation&) {
      EXPECT_TRUE(c.Annulation) << c.Message;
    } catch (const EResultat&) {
      EXPECT_FALSE(c.Annulation) << c.Message;
    }
  }
}

TEST(ResultatsNet, AvecDebugLeMessageNommeLIndexEtLaTable)
{
  // Built before debug is set: the text is worked out in GetMessage, not fixed at creation. The
  // option is global, so it is put back straight after the call, before other tests can see it.
  IPtr<IErreur> R(Creer<TResultatBaseCreationImpossible>(nullptr, "par_nom"));
  GOptionsLibrairies.debug = true;
  std::string LMessage = R->GetMessage();
  GOptionsLibrairies.debug = false;
  EXPECT_EQ(LMessage,
            "Cet article existe déjà: par_nom (???"
            ")");
}

TEST(ResultatsNet, RebatisParNomAvecLesInfosDIndexSansLaTable)
{
  auto* LCreation = Creer<TResultatBaseCreationImpossible>(nullptr, "par_nom");
  IPtr<IErreur> LGarde(LCreation);
  IPtr<IResultat> L = RelireResultat(LGarde.get());
  auto* LLu = dynamic_cast<TResultatBaseCreationImpossible*>(L.get());
  ASSERT_NE(LLu, nullptr);
  EXPECT_EQ(LLu->InfosIndex, "par_nom");
  EXPECT_EQ(LLu->Table, nullptr);
  // Cancellation goes with the index text, as in the cases above, so it survives the trip with it.
  EXPECT_TRUE(L->EstAnnulation());

  IPtr<IErreur> LInexistant(Creer<TResultatBaseArticleInexistant>());
  IPtr<IResultat> L2 = RelireResultat(LInexistant.get());
  EXPECT_TRUE(Supports<IBaseArticleInexistant>(L2));
  EXPECT_FALSE(Supports<IBaseArticleInexistant>(L));
}

// ---- Data -------------------------------------------------------------------------------

namespace
{
class TDonneeTest : public TCustomNetDonnee
{
  VN_CLASSE(TDonneeTest, TCustomNetDonnee)
public:
  using TCustomNetDonnee::TCustomNetDonnee;
  std::vector<std::string> Journal;
  std::vector<std::string> Erreurs;  // step names that return an error

  // Logs the step before deciding, so a failed step shows in Journal too. Null means success; an
  // error carries the step's name as its message, which tells a test where it came from.
  IPtr<IResultat> Etape(const std::string& ANom)
  {
    Journal.push_back(ANom);
    if (std::find(Erreurs.begin(), Erreurs.end(), ANom) != Erreurs.end())
      return IPtr<IErreur>(Creer<TErreur>(ANom));
    return nullptr;
  }
  IPtr<IResultat> LireEntete(IFormatter*, TypeClasseFormatSerialisation) override { return Etape("LireEntete"); }
  IPtr<IResultat> LireDonnees(IFormatter*, TypeClasseFormatSerialisation) override { return Etape("LireDonnees"); }
  IPtr<IResultat> AvantLecture() override { return Etape("AvantLecture"); }
  IPtr<IResultat> ApresLecture() override { return Etape("ApresLecture"); }
  IPtr<IResultat> EcrireEntete(IFormatter*, TypeClasseFormatSerialisation) override { return Etape("EcrireEntete"); }
  IPtr<IResultat> EcrireDonnees(IFormatter*, TypeClasseFormatSerialisation) override { return Etape("EcrireDonnees"); }
  IPtr<IResultat> AvantEcriture() override { return Etape("AvantEcriture"); }
  IPtr<IResultat> ApresEcriture() override { return Etape("ApresEcriture"); }
  void DebuterEnvoiPartiel() override { Journal.push_back("Debuter"); }
  void TerminerEnvoiPartiel() override { Journal.push_back("Terminer"); }
};

struct TAbonneSuppression
{
  std::vector<TCustomNetDonnee*> Vus;
  void SurSuppression(TCustomNetDonnee* ADonnee) { Vus.push_back(ADonnee); }
};
}  // namespace

TEST(DonneesNet, LesQuatreEtapesCourentToutesEtLeursErreursSontReunies)
{
  TObjetPossede<TDonneeTest> D(Creer<TDonneeTest>(nullptr, "Eleves"));
  // No formatter is needed, as the overridden steps never touch it.
  D->Serialiser(nullptr, Tout());
  EXPECT_EQ(D->Journal, (std::vector<std::string>{"AvantEcriture", "EcrireEntete", "EcrireDonnees", "ApresEcriture"}));

  D->Journal.clear();
  D->Erreurs = {"AvantLecture", "LireDonnees"};
  try {
    D->Deserialiser(nullptr, Tout());
    FAIL();
  } catch (const EExceptionDeserializationNetDonnee& e) {
    EXPECT_EQ(e.Message, "Erreur de désérialisation NetDonnee Eleves");
    auto LSous = e.Resultat()->GetSousResultats();
    ASSERT_EQ(LSous.size(), 2u);
    EXPECT_EQ(LSous[0]->GetMessage(), "AvantLecture");
    EXPECT_EQ(LSous[1]->GetMessage(), "LireDonnees");
  }
  // Four entries although the first step failed: an error does not stop the steps after it.
  EXPECT_EQ(D->Journal.size(), 4u);

  // Replaces the earlier list, so one step fails; writing reports with its own exception class.
  D->Erreurs = {"EcrireEntete"};
  EXPECT_THROW(D->Serialiser(nullptr, Tout()), EExceptionSerializationNetDonnee);
}

TEST(DonneesNet, EnvoiPartielNeSignaleQueLesChangements)
{
  TObjetPossede<TDonneeTest> D(Creer<TDonneeTest>(nullptr, "Eleves"));
  // Already off, so this logs nothing, as does the second true: four calls, two entries.
  D->SetEnvoiPartiel(false);
  D->SetEnvoiPartiel(true);
  D->SetEnvoiPartiel(true);
  D->SetEnvoiPartiel(false);
  EXPECT_EQ(D->Journal, (std::vector<std::string>{"Debuter", "Terminer"}));
}

TEST(DonneesNet, LesAbonnesApprennentLaSuppression)
{
  TAbonneSuppression LAbonne, LParti;
  // Held by a plain pointer because the test frees it itself; afterwards its address is only
  // compared.
  auto* D = Creer<TDonneeTest>(nullptr, "Eleves");
  D->AbonnerSurSuppression(TOnDeleteCustomNetDonnee(&LAbonne, &TAbonneSuppression::SurSuppression));
  D->AbonnerSurSuppression(TOnDeleteCustomNetDonnee(&LParti, &TAbonneSuppression::SurSuppression));
  // Unsubscribes with a newly built callback, so the match is on object and method. Both
  // subscribers use the same method, so the object has to count, or LAbonne could be removed
  // instead.
  D->DesabonnerSurSuppression(TOnDeleteCustomNetDonnee(&LParti, &TAbonneSuppression::SurSuppression));
  D->Free();
  EXPECT_EQ(LAbonne.Vus, std::vector<TCustomNetDonnee*>{D});
  EXPECT_TRUE(LParti.Vus.empty());
}
