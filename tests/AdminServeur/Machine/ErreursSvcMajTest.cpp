#include "AdminServeur/Machine/ErreursSvcMaj.h"

#include <gtest/gtest.h>

#include <functional>

#include "AdminServeur/Machine/EvenementsSvcMaj.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

namespace
{
IPtr<IResultat> Relue(IResultat* AErreur)
{
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(AErreur, Tout()); });
  TLecteurBinaire LLecteur(LOctets);
  IPtr<IResultat> LRelue = Interroger<IResultat>(LLecteur.Formateur.LireObjetInterface(Tout()));
  EXPECT_EQ(LLecteur.Reste(), 0);
  return LRelue;
}

// The error's own content, without its class name in front.
TBytes Contenu(TObjetSerialisable* AErreur)
{
  return EcrireBinaire([&](TBinaryFormatter& F) { AErreur->Serialiser(F.CommeFormatter(), Tout()); });
}

template <class C>
C* Lue(const IPtr<IResultat>& AErreur)
{
  return dynamic_cast<C*>(AErreur.get());
}

TEST(ErreursSvcMaj, ChaqueErreurSeRelitParSaClasseAvecSesValeurs)
{
  struct TCas
  {
    IPtr<IResultat> Erreur;
    const char* Message;
    std::function<void(const IPtr<IResultat>&)> Valeurs;
  } LCas[] = {
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurVersionInexistante>("2025.1"))), "La version 2025.1 n'est pas disponible.",
     [](const IPtr<IResultat>& E) { EXPECT_EQ(Lue<TSvcMajErreurVersionInexistante>(E)->Texte(), "2025.1"); }},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurVersionEnCours>("2025.1"))),
     "La version 2025.1 est déjà en cours de téléchargement.",
     [](const IPtr<IResultat>& E) { EXPECT_EQ(Lue<TSvcMajErreurVersionEnCours>(E)->Texte(), "2025.1"); }},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurConnecWinHttp>(407))), "Connexion internet impossible. Erreur http 407.",
     [](const IPtr<IResultat>& E) { EXPECT_EQ(Lue<TSvcMajErreurConnecWinHttp>(E)->CodeErreur(), 407); }},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurPlaceDisqueInsuffisante>(120, "C:"))),
     "Le téléchargement a été annulé. La place disponible sur le lecteur C: est insuffisante (120 Mo restants).",
     [](const IPtr<IResultat>& E) {
       EXPECT_EQ(Lue<TSvcMajErreurPlaceDisqueInsuffisante>(E)->MegaOctetsRestants(), 120);
       EXPECT_EQ(Lue<TSvcMajErreurPlaceDisqueInsuffisante>(E)->Lecteur(), "C:");
     }},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurTypeMimeNonValide>("text/html", "<html>proxy</html>"))),
     "Le Type Mime n'est pas valide : text/html",
     [](const IPtr<IResultat>& E) {
       EXPECT_EQ(Lue<TSvcMajErreurTypeMimeNonValide>(E)->TypeMime(), "text/html");
       IPtr<IErreurTypeMimeNonValide> LMime = Comme<IErreurTypeMimeNonValide>(E);
       ASSERT_TRUE(LMime);
       EXPECT_EQ(LMime->GetContenuReponse(), "<html>proxy</html>");
     }},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurFichierNonSigne>("0x800B0100"))),
     "Le fichier reçu n'est pas correctement signé. Code Erreur : 0x800B0100",
     [](const IPtr<IResultat>& E) { EXPECT_EQ(Lue<TSvcMajErreurFichierNonSigne>(E)->Texte(), "0x800B0100"); }},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurInstallation>("Produit.exe"))),
     "Au moins un processus en exécution empêche le lancement de l'installation. Produit.exe",
     [](const IPtr<IResultat>& E) { EXPECT_EQ(Lue<TSvcMajErreurInstallation>(E)->Texte(), "Produit.exe"); }},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurSignature>())),
     "Le service de mise à jour ne peut pas vérifier les signatures numériques des exécutables qu'il télécharge sur ce poste. "
     "Veuillez effectuer les mises à jour Windows.",
     [](const IPtr<IResultat>&) {}},
  };
  for (const TCas& C : LCas) {
    const std::string LClasse = dynamic_cast<TObject*>(C.Erreur.get())->ClassName();
    SCOPED_TRACE(LClasse);
    EXPECT_TRUE(C.Erreur->EstErreur());
    EXPECT_EQ(C.Erreur->GetMessage(), C.Message);
    IPtr<IResultat> LRelue = Relue(C.Erreur.get());
    ASSERT_TRUE(LRelue);
    EXPECT_EQ(dynamic_cast<TObject*>(LRelue.get())->ClassName(), LClasse);
    EXPECT_TRUE(LRelue->EstErreur());
    EXPECT_EQ(LRelue->GetMessage(), C.Message);
    C.Valeurs(LRelue);
  }
}

TEST(ErreursSvcMaj, ChampsApresLaPartieErreurDansLeurOrdre)
{
  IPtr<TSvcMajErreurPlaceDisqueInsuffisante> LPlace(Creer<TSvcMajErreurPlaceDisqueInsuffisante>(120, "C:"));
  TLecteurBinaire LLecteur(Contenu(LPlace.get()));
  IPtr<TErreur> LPartie(Creer<TErreur>());
  LPartie->Deserialiser(LLecteur.Formateur.CommeFormatter(), Tout());
  EXPECT_EQ(LPartie->GetMessage(), LPlace->GetMessage());
  EXPECT_EQ(LLecteur.Formateur.CommeFormatter()->LireInteger(), 120);
  EXPECT_EQ(LLecteur.Formateur.CommeFormatter()->LireChaine(), "C:");
  EXPECT_EQ(LLecteur.Reste(), 0);

  // Nothing of its own after the TErreur part.
  IPtr<TSvcMajErreurSignature> LSignature(Creer<TSvcMajErreurSignature>());
  IPtr<TErreur> LSeule(Creer<TErreur>(std::string()));
  EXPECT_EQ(Contenu(LSignature.get()), Contenu(LSeule.get()));
}

TEST(ErreursSvcMaj, ErreurDeConnexionAuTexteDeLEvenement)
{
  for (int32_t LCode : {407, 12029, -1}) {
    IPtr<IResultat> LErreur(static_cast<IErreur*>(Creer<TSvcMajErreurConnecWinHttp>(LCode)));
    IPtr<IEvenementJournal> LEvenement(Creer<TEvenementErrConnecWinHttp>(LCode));
    EXPECT_EQ(LErreur->GetMessage(), LEvenement->GetMessage());
  }
}
}  // namespace
