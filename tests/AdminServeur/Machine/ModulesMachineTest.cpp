#include "AdminServeur/Machine/ModulesMachine.h"

#include <gtest/gtest.h>

#include <ranges>

#include "AdminServeur/Machine/ErreursSvcMaj.h"
#include "AdminServeur/Machine/EvenementsSvcMaj.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"

namespace
{
const char* const CErreurs[] = {
  "TSvcMajErreurVersionInexistante",      "TSvcMajErreurConnecWinHttp",     "TSvcMajErreurInstallation",
  "TSvcMajErreurVersionEnCours",          "TSvcMajErreurTypeMimeNonValide", "TSvcMajErreurFichierNonSigne",
  "TSvcMajErreurPlaceDisqueInsuffisante", "TSvcMajErreurSignature",
};

// How many of the update service's classes the registry creates by name.
size_t ClassesRecreees()
{
  std::vector<std::string> LNoms(std::begin(CErreurs), std::end(CErreurs));
  for (size_t g = 0; g < NombreGenresEvenementsSvcMaj; ++g)
    LNoms.push_back(DescriptionGenreSvcMaj(g).Classe);
  size_t LRecreees = 0;
  for (const std::string& LNom : LNoms) {
    IPtr<IInstanciateur> LInstanciateur = Comme<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(LNom));
    if (LInstanciateur && LInstanciateur->InstancierInterface())
      ++LRecreees;
  }
  return LRecreees;
}

TEST(ModulesMachine, ClassesDuServiceDeclareesAuDemarrageEtRetireesALArret)
{
  // The test program has started the list.
  EXPECT_EQ(ClassesRecreees(), std::size(CErreurs) + NombreGenresEvenementsSvcMaj);
  for (const TModule& M : std::views::reverse(ModulesMachine()))
    if (M.Finaliser)
      M.Finaliser();
  EXPECT_EQ(ClassesRecreees(), 0u);
  TDocumentXml LPage = LireXmlTexte(R"(<EVENT metainfo="TEVENEMENTFINTELE" produit="P"><MESSAGE>M</MESSAGE></EVENT>)");
  EXPECT_EQ(TexteEvenementSvcMaj(LPage.Racine()), "M");
  for (const TModule& M : ModulesMachine())
    if (M.Initialiser)
      M.Initialiser();
  EXPECT_EQ(ClassesRecreees(), std::size(CErreurs) + NombreGenresEvenementsSvcMaj);
  EXPECT_EQ(TexteEvenementSvcMaj(LPage.Racine()), "P – Téléchargement de la mise à jour réussi.");
}
}  // namespace
