/*
 * Takes the modules of the machine down and up again inside the running test program, and checks
 * that the update service's classes leave the class registry and come back to it. One helper
 * counts the classes that the registry can create by name, and the other reads back a serialised
 * error. Both are asked before the finalisers, after them and after the initialisers. The registry
 * is shared by the whole process, so the initialisers must run again before the test ends.
 */
#include "AdminServeur/Machine/ModulesMachine.h"

#include <gtest/gtest.h>

#include <ranges>

#include "AdminServeur/Machine/ErreursSvcMaj.h"
#include "AdminServeur/Machine/EvenementsSvcMaj.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

namespace
{
const char* const CErreurs[] = {
  "TSvcMajErreurVersionInexistante",      "TSvcMajErreurConnecWinHttp",     "TSvcMajErreurInstallation",
  "TSvcMajErreurVersionEnCours",          "TSvcMajErreurTypeMimeNonValide", "TSvcMajErreurFichierNonSigne",
  "TSvcMajErreurPlaceDisqueInsuffisante", "TSvcMajErreurSignature",
};

// What a reader of the pipe makes of an error that the service sent.
bool ErreurRecreee(const TBytes& AOctets)
{
  TLecteurBinaire LLecteur(AOctets);
  try {
    // A null result and an object of another class both give a null cast, so they count as not
    // recreated, just like the exception caught below.
    return dynamic_cast<TSvcMajErreurSignature*>(LLecteur.Formateur.LireObjetInterface(Tout()).get()) != nullptr;
  } catch (const Exception&) {
    return false;
  }
}

// How many of the update service's classes the registry creates by name.
size_t ClassesRecreees()
{
  std::vector<std::string> LNoms(std::begin(CErreurs), std::end(CErreurs));
  for (size_t g = 0; g < NombreGenresEvenementsSvcMaj; ++g)
    LNoms.push_back(DescriptionGenreSvcMaj(g).Classe);
  size_t LRecreees = 0;
  for (const std::string& LNom : LNoms) {
    IPtr<IInstanciateur> LInstanciateur = Comme<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(LNom));
    // A name counts only when the registry knows it and its factory also returns an object.
    if (LInstanciateur && LInstanciateur->InstancierInterface())
      ++LRecreees;
  }
  return LRecreees;
}

TEST(ModulesMachine, ClassesDuServiceDeclareesAuDemarrageEtRetireesALArret)
{
  // The test program has started the list.
  EXPECT_EQ(ClassesRecreees(), std::size(CErreurs) + NombreGenresEvenementsSvcMaj);
  IPtr<IResultat> LErreur(static_cast<IErreur*>(Creer<TSvcMajErreurSignature>()));
  // The bytes are written once, while the class is registered, so the later readings differ only
  // by the state of the registry.
  const TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LErreur.get(), Tout()); });
  EXPECT_TRUE(ErreurRecreee(LOctets));
  // Finalising runs from the last module to the first, the reverse of the initialising loop below;
  // a module may lack either function.
  for (const TModule& M : std::views::reverse(ModulesMachine()))
    if (M.Finaliser)
      M.Finaliser();
  EXPECT_EQ(ClassesRecreees(), 0u);
  EXPECT_FALSE(ErreurRecreee(LOctets));
  TDocumentXml LPage = LireXmlTexte(R"(<EVENT metainfo="TEVENEMENTFINTELE" produit="P"><MESSAGE>M</MESSAGE></EVENT>)");
  // With its class gone the event falls back on the text of MESSAGE, "M"; once the class is back,
  // the same page gives the class's own sentence, with the product "P" in front.
  EXPECT_EQ(TexteEvenementSvcMaj(LPage.Racine()), "M");
  for (const TModule& M : ModulesMachine())
    if (M.Initialiser)
      M.Initialiser();
  EXPECT_EQ(ClassesRecreees(), std::size(CErreurs) + NombreGenresEvenementsSvcMaj);
  EXPECT_EQ(TexteEvenementSvcMaj(LPage.Racine()), "P – Téléchargement de la mise à jour réussi.");
  EXPECT_TRUE(ErreurRecreee(LOctets));
}
}  // namespace
