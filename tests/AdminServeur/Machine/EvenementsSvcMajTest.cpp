#include "AdminServeur/Machine/EvenementsSvcMaj.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// One EVENT element of a journal page, read from its text.
struct TElement
{
  explicit TElement(const std::string& AAttributs, const std::string& AMessage = "Texte du service")
      : Document(LireXmlTexte("<EVENT " + AAttributs + "><MESSAGE>" + AMessage + "</MESSAGE></EVENT>"))
  {}
  xmlNode* Racine() const { return Document.Racine(); }
  TDocumentXml Document;
};

using TAttributs = std::vector<std::pair<std::string, std::string>>;

TAttributs Attributs(const xmlNode* AElement)
{
  TAttributs LAttributs;
  for (const xmlAttr* A = AElement->properties; A; A = A->next)
    LAttributs.emplace_back(reinterpret_cast<const char*>(A->name), ValeurAttribut(AElement, reinterpret_cast<const char*>(A->name)));
  return LAttributs;
}

// The event written as a journal writer does: "metainfo" first, then its values.
TAttributs Ecrit(const IPtr<IEvenementJournal>& AEvenement)
{
  TDocumentXml LDocument = TDocumentXml::Nouveau();
  xmlNode* LElement = PoserRacine(LDocument.Get(), "EVENT");
  TFSSerialisationXml::SerialiserDansXml(LElement, AEvenement.get());
  return Attributs(LElement);
}

struct TCasGenre
{
  const char* Attributs;
  const char* Texte;
};

// Every kind with all its attributes, and the text it words.
const TCasGenre CCatalogue[] = {
  {R"(metainfo="TEVENEMENTDEMARRAGE")", "Démarrage de Mise à jour automatique."},
  {R"(metainfo="TEVENEMENTFERMETURE")", "Fermeture du service de mise à jour."},
  {R"(metainfo="TEVENEMENTPERTINTER")", "Pas de connexion internet."},
  {R"(metainfo="TEVENEMENTINTEROK")", "Connexion internet établie."},
  {R"(metainfo="TEVENEMENTCHANGPROX")", "Modification des paramètres de proxy http."},
  {R"(metainfo="TEVENEMENTDEGRADATIONPROTOCOLE")", "Échec de la communication en HTTPS, repli vers HTTP."},
  {R"(metainfo="TEVENEMENTENREPROD" produit="P")", "P – Mise à jour automatique : premier référencement."},
  {R"(metainfo="TEVENEMENTENRENOUVINSTPROD" produit="P")", "P – Mise à jour automatique : nouveau référencement."},
  {R"(metainfo="TEVENEMENTENREMAJPROD" produit="P")", "P – Mise à jour automatique : mise à jour du référencement."},
  {R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="True" heureFixe="True" horaire="605")",
   "P – Activation de la mise à jour silencieuse à 10:05."},
  {R"(metainfo="TEVENEMENTMEILLVERS" version="2.0" produit="P")", "P – Vérification de la version disponible : version 2.0."},
  {R"(metainfo="TEVENEMENTVERSIONEXACTE" version="2.0" produit="P")", "P – La version 2.0 a été trouvée."},
  {R"(metainfo="TEVENEMENTNOUVELLEVERSION" produit="P" version="2.0")", "P – La nouvelle version 2.0 est disponible."},
  {R"(metainfo="TEVENEMENTTRACEINFO" produit="P" version="2.0")",
   "Le produit P a interrogé le serveur de téléchargement. La réponse est : 2.0."},
  {R"(metainfo="TEVENEMENTERRSOAPSERVEUR" message="M" produit="P")", "P – Erreur SOAP : M."},
  {R"(metainfo="TEVENEMENTDEBTEL" produit="P" url="http://u")", "P – Démarrage du téléchargement de la mise à jour (http://u)."},
  {R"(metainfo="TEVENEMENTFINTELE" produit="P")", "P – Téléchargement de la mise à jour réussi."},
  {R"(metainfo="TEVENEMENTERRTELE" produit="P" message="M")", "P – Echec du téléchargement de la mise à jour : M."},
  {R"(metainfo="TEVENEMENTERREURTELEINA" StringErreur="M" CheminExe="C:\a.exe")",
   "Erreur inattendue lors du téléchargement de C:\\a.exe. Message d'erreur : M"},
  {R"(metainfo="TEVENEMENTSERVEUROCCUPE" produit="P")",
   "P : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire."},
  {R"(metainfo="TEVENEMENTPLACEDISPONIBLEINSUFFISANTE" produit="Produit 2024" placelibre="120" lecteur="C:")",
   "Produit 2024 : Téléchargement annulé - La place disponible sur le lecteur C: est insuffisante (120 Mo restant)"},
  {R"(metainfo="TEVENEMENTFICHIERNONSIGNE" produit="P")", "P : Le fichier reçu n'est pas correctement signé."},
  {R"(metainfo="TEVENEMENTTYPEMIMEINVALID" produit="P" typeMime="text/html" message="M")",
   "P – Type MIME Invalide : text/html  - Contenu de la réponse : M"},
  {R"(metainfo="TEVENEMENTRANGEABSENT")", "Téléchargement par range impossible, le header Content-Range est absent"},
  {R"(metainfo="TEVENEMENTUTILISATIONCACHETELECHARGEMENT" exeinstallation="I.exe" erreur="E" etape="3")",
   "Echec étape 3 utilisation du cache téléchargement de I.exe (E)"},
  {R"(metainfo="TEVENEMENTTELECHARGEMENTLANGUE" natureevenement="1" codehttp="404" chaineerreur="E" url="http://u" fichier="f")",
   "Echec téléchargement de http://u. Message d'erreur : E (code 404)"},
  {R"(metainfo="TEVENEMENTEFFACTELE" chemin="C:\i.exe")", "Le fichier d'installation suivant a été supprimé : C:\\i.exe."},
  {R"(metainfo="TEVENEMENTCLEAN" produit="P")", "Suppression de l'installation : P."},
  {R"(metainfo="TEVENEMENTERRHTTP" status="500")", "Erreur Téléchargement. Erreur http 500."},
  {R"(metainfo="TEVENEMENTERRCONNECWINHTTP" codeErreur="407")", "Connexion internet impossible. Erreur http 407."},
  {R"(metainfo="TEVENEMENTERRCONNECWINHTTPV2" messageerreurhttp="délai")", "Connexion internet impossible. Erreur http \"délai\""},
  {R"(metainfo="TEVENEMENTDEMINST" produit="P" chemin="Q")", "P – Demande d'installation via le produit Q."},
  {R"(metainfo="TEVENEMENTDEMINSTREENTRANTE" produit="P" chemin="Q")",
   "P – Annulation demande d'installation via le produit Q (installation déjà en cours)."},
  {R"(metainfo="TEVENEMENTINSTCHANG" produit="P")",
   "P – Installation annulée : lors de la demande d'installation le produit n'était pas dans la version actuelle."},
  {R"(metainfo="TEVENEMENTREFUSARRET" produit="P" message="M" chemin="C")",
   "P - Refus d'installation pour raisons produits : M dans le chemin C"},
  {R"(metainfo="TEVENEMENTARRETAPP" nomApplication="A")", "A – Demande d'arrêt de l'application."},
  {R"(metainfo="TEVENEMENTDEBUTINST" produitTelecharge="P" cheminInstalle="C" param="-s")", "P – Installation de la mise à jour dans : C."},
  {R"(metainfo="TEVENEMENTFININSTALLATION" produit="P" chemin="C")", "P – Mise à jour réussie dans : C."},
  {R"(metainfo="TEVENEMENTERRIMP" erreurProc="1603")", "Erreur lors de l'installation : Erreur 1603."},
  {R"(metainfo="TEVENEMENTERRPRE" stringErreur="E")", "Erreur du programme d'installation : E."},
  {R"(metainfo="TEVENEMENTERRINSTCREATPROC" cardinalErreur="5")", "Erreur lors de la création du processus de l'installation : 5."},
  {R"(metainfo="TEVENEMENTTIMEOUT" timeOut="600000")", "L'installation a échoué : délai dépassé."},
  {R"(metainfo="TEVENEMENTDOSSIERINACCESSIBLE" produit="P" dossier="D")",
   "Le produit P ne peut pas être mis à jour car le service de mise à jour ne parvient pas à écrire dans le dossier D."},
  {R"(metainfo="TEVENEMENTINSTALLATIONMAJEURE" produitmajeur="P" erreur="E" chemininstall="C")", "Echec installation P (E)"},
  {R"(metainfo="TEVENEMENTKILLPROC" processus="X")", "X – Arrêt du processus suite à un échec de fermeture."},
  {R"(metainfo="TEVENEMENTECHECKILLPROC" processus="X" exitCode="3221225477")", "X – L'arrêt du processus a échoué : -1073741819."},
  {R"(metainfo="TEVENEMENTRELANPROC" processus="X")", "Relancement du processus X."},
  {R"(metainfo="TEVENEMENTPATHPROCESSUS" processus="X")", "X – Impossible de faire un open process."},
  {R"(metainfo="TEVENEMENTSTOPNT" servNT="S")", "Arrêt du service Windows : S."},
  {R"(metainfo="TEVENEMENTRELSERVNT" servNT="S" message="M" statut="SRSW_Echec" raisonarret="1053")",
   "Relancement du service Windows S impossible (raison 1053)"},
  {R"(metainfo="TEVENEMENTECHECSERVICENT" servNT="S" message="M" statut="SEASW_ArretLongEnCours")",
   "Echec de l'arrêt du service Windows S : L'opération tarde à être effectuée."},
  {R"(metainfo="TEVENEMENTERRCONNEX" produit="P")", "P – Impossible de communiquer avec la mise à jour automatique."},
  {R"(metainfo="TEVENEMENTERRNAMEDPIPE" produit="P" processInfo="I")", "P - processus : I."},
  {R"(metainfo="TEVENEMENTERRNAMEDPIPEMESS" message="M")", "Erreur de communication : M."},
};

TEST(EvenementsSvcMaj, ChaqueGenreSeRelitSeReecritEtSeLibelle)
{
  std::set<std::string> LClasses;
  for (const TCasGenre& C : CCatalogue) {
    SCOPED_TRACE(C.Attributs);
    TElement E(C.Attributs);
    IPtr<IEvenementJournal> LEvenement = RecreerEvenementJournal(E.Racine());
    ASSERT_TRUE(LEvenement);
    EXPECT_EQ(LEvenement->GetMessage(), C.Texte);
    EXPECT_EQ(TexteEvenementSvcMaj(E.Racine()), C.Texte);
    EXPECT_EQ(Ecrit(LEvenement), Attributs(E.Racine()));
    LClasses.insert(LEvenement->GetMetaInfoClasse()->GetNom());
  }
  // The table is the catalogue: a kind left out of it, or one read as another, shows here.
  EXPECT_EQ(LClasses.size(), NombreGenresEvenementsSvcMaj);
  for (size_t g = 0; g < NombreGenresEvenementsSvcMaj; ++g)
    EXPECT_EQ(LClasses.count(MajusculesInvariantes(DescriptionGenreSvcMaj(g).Classe)), 1u) << DescriptionGenreSvcMaj(g).Classe;
}

TEST(EvenementsSvcMaj, TextesSelonLesValeurs)
{
  const TCasGenre LCas[] = {
    // The hour of a fixed-hour update, as h:mm.
    {R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="true" heureFixe="1" horaire="9")",
     "P – Activation de la mise à jour silencieuse à 0:09."},
    {R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="TRUE" heureFixe="True" horaire="600")",
     "P – Activation de la mise à jour silencieuse à 10:00."},
    {R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="True" heureFixe="0" horaire="600")",
     "P – Activation de la mise à jour automatique."},
    {R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="False" heureFixe="True" horaire="600")",
     "P – Désactivation de la mise à jour automatique."},
    // Unsigned values of 2^31 or more read (and go to "%d" with their bits).
    {R"(metainfo="TEVENEMENTERRIMP" erreurProc="3221225477")", "Erreur lors de l'installation : Erreur -1073741819."},
    {R"(metainfo="TEVENEMENTERRINSTCREATPROC" cardinalErreur="4294967295")",
     "Erreur lors de la création du processus de l'installation : -1."},
    // Restarting and stopping Windows services.
    {R"(metainfo="TEVENEMENTRELSERVNT" servNT="S" message="M" statut="srsw_succes" raisonarret="0")",
     "Relancement du service Windows S : Opération effectuée avec succès"},
    {R"(metainfo="TEVENEMENTRELSERVNT" servNT="S" message="M" statut="SRSW_Echec" raisonarret="0")",
     "Echec du relancement du service Windows S (raison inconnue)"},
    {R"(metainfo="TEVENEMENTRELSERVNT" servNT="S" message="M" statut="SRSW_Exception" raisonarret="0")",
     "Echec du relancement du service Windows S (M)"},
    {R"(metainfo="TEVENEMENTRELSERVNT" servNT="S" message="M" statut="SRSW_DemarrageLongEnCours" raisonarret="0")",
     "Relancement du service Windows S : L'opération tarde à être effectuée."},
    {R"(metainfo="TEVENEMENTRELSERVNT" servNT="S" message="M" statut="SRSW_Inconnu" raisonarret="0")", ""},
    {R"(metainfo="TEVENEMENTRELSERVNT" servNT="S" message="M" raisonarret="0")", ""},
    {R"(metainfo="TEVENEMENTECHECSERVICENT" servNT="S" message="M" statut="SEASW_Echec")",
     "Echec de l'arrêt du service Windows S : raison inconnue"},
    {R"(metainfo="TEVENEMENTECHECSERVICENT" servNT="S" message="M" statut="seasw_exception")", "Echec de l'arrêt du service Windows S : M"},
    // Language downloads by nature.
    {R"(metainfo="TEVENEMENTTELECHARGEMENTLANGUE" natureevenement="0" codehttp="" chaineerreur="" url="U" fichier="F")",
     "Téléchargement réussi de U vers F"},
    {R"(metainfo="TEVENEMENTTELECHARGEMENTLANGUE" natureevenement="1" codehttp="" chaineerreur="E" url="U" fichier="F")",
     "Echec téléchargement de U. Message d'erreur : E"},
    {R"(metainfo="TEVENEMENTTELECHARGEMENTLANGUE" natureevenement="2" codehttp="" chaineerreur="E" url="U" fichier="F")",
     "Erreur inattendue lors du téléchargement de langues supplémentaires. Message d'erreur : E"},
    {R"(metainfo="TEVENEMENTTELECHARGEMENTLANGUE" natureevenement="3" codehttp="" chaineerreur="E" url="U" fichier="F")", ""},
    // Texts chosen by empty values.
    {R"(metainfo="TEVENEMENTUTILISATIONCACHETELECHARGEMENT" exeinstallation="I.exe" erreur="" etape="3")",
     "Réussite utilisation du cache téléchargement de I.exe"},
    {R"(metainfo="TEVENEMENTINSTALLATIONMAJEURE" produitmajeur="P" erreur="" chemininstall="C")", "Succès installation de P (C)"},
    {R"(metainfo="TEVENEMENTINSTALLATIONMAJEURE" produitmajeur="P")", "Demande d'installation de la nouvelle version majeure P"},
    // An unreadable exit code is 0; a missing text is empty; unknown attributes are ignored.
    {R"(metainfo="TEVENEMENTECHECKILLPROC" processus="X" exitCode="abc")", "X – L'arrêt du processus a échoué : 0."},
    {R"(metainfo="TEVENEMENTECHECKILLPROC" processus="X")", "X – L'arrêt du processus a échoué : 0."},
    {R"(metainfo="TEVENEMENTECHECKILLPROC" processus="X" exitCode="99999999999")", "X – L'arrêt du processus a échoué : 0."},
    {R"(metainfo="TEVENEMENTFINTELE" autre="1")", " – Téléchargement de la mise à jour réussi."},
    {R"(metainfo="tevenementfintele" produit="P")", "P – Téléchargement de la mise à jour réussi."},
    {R"(metainfo="TEVENEMENTPERTINTER")", "Pas de connexion internet."},
    {R"(metainfo="TEVENEMENTTIMEOUT" timeOut="1")", "L'installation a échoué : délai dépassé."},
  };
  for (const TCasGenre& C : LCas) {
    SCOPED_TRACE(C.Attributs);
    TElement E(C.Attributs);
    IPtr<IEvenementJournal> LEvenement = RecreerEvenementJournal(E.Racine());
    ASSERT_TRUE(LEvenement);
    EXPECT_EQ(LEvenement->GetMessage(), C.Texte);
  }
}

TEST(EvenementsSvcMaj, ElementIlisibleMontreLeMessageDuService)
{
  const char* LCas[] = {
    "",  // no metainfo
    R"(metainfo="")",  // an empty one
    R"(metainfo="TEVENEMENTINCONNU")",  // no kind bears it
    R"(metainfo="TERREUR")",  // a registered class, no event
    R"(metainfo="TEVENEMENTERRCONNECWINHTTP")",  // a missing integer
    R"(metainfo="TEVENEMENTERRCONNECWINHTTP" codeErreur="")",  // an empty one
    R"(metainfo="TEVENEMENTERRCONNECWINHTTP" codeErreur="3000000000")",  // out of the signed range
    R"(metainfo="TEVENEMENTERRIMP" erreurProc="4294967296")",  // out of the unsigned range
    R"(metainfo="TEVENEMENTERRIMP" erreurProc="x")",
    R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="oui" heureFixe="True" horaire="1")",
    R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="True" heureFixe="True")",  // a missing unsigned
  };
  for (const char* C : LCas) {
    SCOPED_TRACE(C);
    TElement E(C, "Message enregistré");
    EXPECT_FALSE(RecreerEvenementJournal(E.Racine()));
    EXPECT_EQ(TexteEvenementSvcMaj(E.Racine()), "Message enregistré");
  }
}

TEST(EvenementsSvcMaj, ValeursEcritesSousLeurFormeCanonique)
{
  struct TCas
  {
    const char* Lu;
    TAttributs Ecrit;
  } LCas[] = {
    {R"(metainfo="TEVENEMENTCHANGOPT" produit="P" majAuto="true" heureFixe="0" horaire="4294967295")",
     {{"metainfo", "TEVENEMENTCHANGOPT"}, {"produit", "P"}, {"majAuto", "True"}, {"heureFixe", "False"}, {"horaire", "4294967295"}}},
    {R"(metainfo="TEVENEMENTERRIMP" erreurProc="-1")", {{"metainfo", "TEVENEMENTERRIMP"}, {"erreurProc", "4294967295"}}},
    {R"(metainfo="tevenementrelservnt" statut="srsw_echec" raisonarret="2")",
     {{"metainfo", "TEVENEMENTRELSERVNT"}, {"servNT", ""}, {"message", ""}, {"statut", "SRSW_Echec"}, {"raisonarret", "2"}}},
    {R"(metainfo="TEVENEMENTECHECSERVICENT" statut="aucun")",
     {{"metainfo", "TEVENEMENTECHECSERVICENT"}, {"servNT", ""}, {"message", ""}, {"statut", ""}}},
    {R"(metainfo="TEVENEMENTPLACEDISPONIBLEINSUFFISANTE" placelibre=" -5")",
     {{"metainfo", "TEVENEMENTPLACEDISPONIBLEINSUFFISANTE"}, {"produit", ""}, {"placelibre", "-5"}, {"lecteur", ""}}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Lu);
    TElement E(C.Lu);
    IPtr<IEvenementJournal> LEvenement = RecreerEvenementJournal(E.Racine());
    ASSERT_TRUE(LEvenement);
    EXPECT_EQ(Ecrit(LEvenement), C.Ecrit);
  }
}

TEST(EvenementsSvcMaj, EvenementConstruitParSesValeurs)
{
  IPtr<TEvenementErrConnecWinHttp> LConnexion(Creer<TEvenementErrConnecWinHttp>(407));
  EXPECT_EQ(LConnexion->GetMessage(), "Connexion internet impossible. Erreur http 407.");
  EXPECT_EQ(Ecrit(IPtr<IEvenementJournal>(LConnexion.get())),
            (TAttributs{{"metainfo", "TEVENEMENTERRCONNECWINHTTP"}, {"codeErreur", "407"}}));

  IPtr<TEvenementSvcMaj> LPlace = CreerEvenementSvcMaj("TEvenementPlaceDisponibleInsuffisante");
  ASSERT_TRUE(LPlace);
  LPlace->SetTexte("produit", "Produit 2024");
  LPlace->SetNombre("placelibre", 120);
  LPlace->SetTexte("lecteur", "C:");
  EXPECT_EQ(
    Ecrit(IPtr<IEvenementJournal>(LPlace.get())),
    (TAttributs{
      {"metainfo", "TEVENEMENTPLACEDISPONIBLEINSUFFISANTE"}, {"produit", "Produit 2024"}, {"placelibre", "120"}, {"lecteur", "C:"}}));
  EXPECT_THROW(LPlace->SetTexte("inconnu", "x"), EArgumentException);
  EXPECT_FALSE(CreerEvenementSvcMaj("TErreur"));
  EXPECT_FALSE(CreerEvenementSvcMaj("TEvenementInconnu"));
}
}  // namespace
