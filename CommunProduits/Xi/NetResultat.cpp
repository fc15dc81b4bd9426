/*
 * Carries the text of a refusing index or hook after the parent's part of a result, and builds the
 * message that may show it.
 */
#include "CommunProduits/Xi/NetResultat.h"

#include "CommunProduits/Xi/NetXi.h"

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultatBaseOperationTable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(InfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultatBaseOperationTable::Deserialiser(AFormateur, AFormat);
  InfosIndex = AFormateur->LireChaine();
}

std::string TResultatBaseInfosIndex::MessageAvecInfosIndex(const TChaineRessource& ATexte)
{
  std::string LMessage = ATexte;
  if (AvecInfosIndex() && GOptionsLibrairies.debug)
    LMessage += Format(": %s (%s)", {InfosIndex, Table ? Table->Nom() : std::string("???")});
  return LMessage;
}

void DeclarerResultatsNet()
{
  DeclarerClasse<TResultatBaseArticleInexistant>();
  DeclarerClasse<TResultatBaseSuppressionImpossible>();
  DeclarerClasse<TResultatBaseCreationImpossible>();
  DeclarerClasse<TResultatBaseModificationImpossible>();
  DeclarerClasse<TResultatBaseArticleParDefaut>();
}
