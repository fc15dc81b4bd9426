/*
 * Sends the archive extraction errors through a binary round trip and compares what comes back
 * with the original. Both tests hand their error to Relu, which writes it as an interface object,
 * reads it from the resulting bytes alone and returns the rebuilt result. The first test follows
 * an error that carries two versions, the second a table of errors whose message is fixed.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Serialisation/ErreursExtractionArchive.h"
#include "CommunProduits/Serialisation/ErreursExtractionArchiveHebergement.h"
#include "OutilsSerialisation.h"

namespace
{
IPtr<IResultat> Relu(IResultat* AResultat)
{
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(AResultat, Tout()); });
  TLecteurBinaire LLecteur(LOctets);
  IPtr<IResultat> LRelu = Interroger<IResultat>(LLecteur.Formateur.LireObjetInterface(Tout()));
  // A remainder means that reading consumed less than writing produced, a mismatch that equal
  // messages would not reveal.
  EXPECT_EQ(LLecteur.Reste(), 0);
  return LRelu;
}
}  // namespace

TEST(ErreursExtractionArchive, VersionNonSupporteeEcriteEtRelue)
{
  IPtr<IResultat> LErreur(Creer<TErreurExtracteurVersionNonSupportee>(TypeVersion::Create({2024, 1}), TypeVersion::Create({2023, 2})));
  EXPECT_TRUE(LErreur->EstErreur());
  const std::string LMessage = LErreur->GetMessage();
  // The numbers are joined by a dot, so {2024, 1} must appear as 2024.1, with the file's version
  // ahead of the hosted one.
  EXPECT_NE(LMessage.find("version supérieure (2024.1) à celle qui est hébergée (2023.2).\r\nDemandez"), std::string::npos);
  IPtr<IResultat> LRelue = Relu(LErreur.get());
  ASSERT_TRUE(LRelue);
  EXPECT_EQ(LRelue->GetMessage(), LMessage);
  auto* LObjet = dynamic_cast<TErreurExtracteurVersionNonSupportee*>(LRelue.get());
  ASSERT_NE(LObjet, nullptr);
  // Checked apart from the message, so that each version is known to return in its own place.
  EXPECT_EQ(LObjet->VersionFichier().Numeros, (std::vector<uint32_t>{2024, 1}));
  EXPECT_EQ(LObjet->VersionHebergee().Numeros, (std::vector<uint32_t>{2023, 2}));
}

TEST(ErreursExtractionArchive, ErreursAMessageFixeReluesParLeurClasse)
{
  struct TCas
  {
    IPtr<IResultat> Erreur;
    const char* Message;
  } LCas[] = {
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreurExtracteurArchiveInconnu>())), "Le contenu du fichier est corrompu"},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreurExtracteurArchiveIdent>())),
     "Le contenu de l'archive ne correspond pas à la base courante"},
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreurExtracteurArchiveNumeroHebergement>())),
     "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement."},
  };
  for (const TCas& C : LCas) {
    IPtr<IResultat> LRelue = Relu(C.Erreur.get());
    ASSERT_TRUE(LRelue);
    EXPECT_TRUE(LRelue->EstErreur());
    EXPECT_EQ(LRelue->GetMessage(), C.Message);
    // The class is compared too, since a matching message alone would not show which class was
    // rebuilt.
    EXPECT_EQ(dynamic_cast<TObject*>(LRelue.get())->ClassName(), dynamic_cast<TObject*>(C.Erreur.get())->ClassName());
  }
}
