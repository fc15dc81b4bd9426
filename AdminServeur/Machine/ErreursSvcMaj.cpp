#include "AdminServeur/Machine/ErreursSvcMaj.h"

#include "AdminServeur/Machine/ClassesRetirables.h"
#include "AdminServeur/Machine/EvenementsSvcMaj.h"
#include "CommunProduits/Serialisation/Serialisation.h"

namespace
{
TInterrupteurClasses GErreursDeclarees;
}  // namespace

void TErreurSvcMaj::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  GErreursDeclarees.Completer(AClasse, AMetaInfo);
}

TErreurSvcMajTexte::TErreurSvcMajTexte(const TChaineRessource& AChaine, std::string ATexte)
    : TErreurSvcMaj(Format(AChaine, {ATexte})), FTexte(std::move(ATexte))
{}

void TErreurSvcMajTexte::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FTexte);
}

void TErreurSvcMajTexte::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Deserialiser(AFormateur, AFormat);
  FTexte = AFormateur->LireChaine();
}

TSvcMajErreurConnecWinHttp::TSvcMajErreurConnecWinHttp(int32_t ACodeErreur) : TErreurSvcMaj(true), FCodeErreur(ACodeErreur) {}

std::string TSvcMajErreurConnecWinHttp::GetMessage()
{
  IPtr<IEvenementJournal> LEvenement(Creer<TEvenementErrConnecWinHttp>(FCodeErreur));
  return LEvenement->GetMessage();
}

void TSvcMajErreurConnecWinHttp::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FCodeErreur);
}

void TSvcMajErreurConnecWinHttp::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Deserialiser(AFormateur, AFormat);
  FCodeErreur = AFormateur->LireInteger();
}

TSvcMajErreurPlaceDisqueInsuffisante::TSvcMajErreurPlaceDisqueInsuffisante(int32_t AMegaOctetsRestants, std::string ALecteur)
    : TErreurSvcMaj(Format(ErreursSvcMaj_RS_EspaceDisqueInsuffisant_SD, {ALecteur, AMegaOctetsRestants})),
      FMegaOctetsRestants(AMegaOctetsRestants),
      FLecteur(std::move(ALecteur))
{}

std::string TSvcMajErreurPlaceDisqueInsuffisante::GetMessage()
{
  return Format(ErreursSvcMaj_RS_EspaceDisqueInsuffisant_SD, {FLecteur, FMegaOctetsRestants});
}

void TSvcMajErreurPlaceDisqueInsuffisante::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FMegaOctetsRestants);
  AFormateur->EcrireChaine(FLecteur);
}

void TSvcMajErreurPlaceDisqueInsuffisante::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Deserialiser(AFormateur, AFormat);
  FMegaOctetsRestants = AFormateur->LireInteger();
  FLecteur = AFormateur->LireChaine();
}

TSvcMajErreurTypeMimeNonValide::TSvcMajErreurTypeMimeNonValide(std::string ATypeMime, std::string AContenuReponse)
    : TErreurSvcMaj(Format(ErreursSvcMaj_RS_TypeMimeNonValide, {ATypeMime})),
      FTypeMime(std::move(ATypeMime)),
      FContenuReponse(std::move(AContenuReponse))
{}

void TSvcMajErreurTypeMimeNonValide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FTypeMime);
  AFormateur->EcrireChaine(FContenuReponse);
}

void TSvcMajErreurTypeMimeNonValide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TErreur::Deserialiser(AFormateur, AFormat);
  FTypeMime = AFormateur->LireChaine();
  FContenuReponse = AFormateur->LireChaine();
}

void DeclarerErreursSvcMaj()
{
  GErreursDeclarees.Activer();
  DeclarerClasse<TSvcMajErreurVersionInexistante>();
  DeclarerClasse<TSvcMajErreurConnecWinHttp>();
  DeclarerClasse<TSvcMajErreurInstallation>();
  DeclarerClasse<TSvcMajErreurVersionEnCours>();
  DeclarerClasse<TSvcMajErreurTypeMimeNonValide>();
  DeclarerClasse<TSvcMajErreurFichierNonSigne>();
  DeclarerClasse<TSvcMajErreurPlaceDisqueInsuffisante>();
  DeclarerClasse<TSvcMajErreurSignature>();
}

void RetirerErreursSvcMaj() { GErreursDeclarees.Desactiver(); }
