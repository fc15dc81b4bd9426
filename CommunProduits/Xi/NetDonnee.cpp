/*
 * Carries named data through a formatter, with hooks before and after. Serialiser and Deserialiser
 * each run four steps in a fixed order, gather the errors these return and throw once at the end.
 * A table adds an article serialiser and its descriptor, obtained in AfterConstruction from the
 * settings its constructor stored, and converts articles to and from the descriptor's record.
 * Converters listed by class are run with the same gathering of errors.
 */
#include "CommunProduits/Xi/NetDonnee.h"

#include <algorithm>

#include "CommunProduits/Fondation/ListeMetaInfo.h"

TCustomNetDonnee::TCustomNetDonnee(TObject* AProprietaire, std::string ANom)
    : TObjetSerialisable(false), FNom(std::move(ANom)), FProprietaire(AProprietaire)
{
  if (AProprietaire) {
    void* LInfos = nullptr;
    if (AProprietaire->GetInterface(IInfosNetBase::IID, &LInfos)) {
      // The IPtr takes its reference before the extra one is given back, so the count does not
      // fall to zero in between. An owner without this interface leaves FInfosBase nil.
      FInfosBase = static_cast<IInfosNetBase*>(LInfos);
      FInfosBase->_Release();  // GetInterface counted one reference; the IPtr holds its own
    }
  }
}

TCustomNetDonnee::~TCustomNetDonnee()
{
  // A subscriber may unsubscribe while it hears of the deletion: go over a copy.
  std::vector<TOnDeleteCustomNetDonnee> LAbonnes = FSurSuppression;
  // Because of the copy, a subscriber removed during the pass is still called. The derived parts
  // are already destroyed here, so a subscriber must use the object as a plain TCustomNetDonnee.
  for (const TOnDeleteCustomNetDonnee& LAbonne : LAbonnes)
    LAbonne(this);
  FInfosBase = nullptr;
}

void TCustomNetDonnee::AbonnerSurSuppression(TOnDeleteCustomNetDonnee AAbonne)
{
  if (AAbonne && std::find(FSurSuppression.begin(), FSurSuppression.end(), AAbonne) == FSurSuppression.end())
    FSurSuppression.push_back(AAbonne);
}

void TCustomNetDonnee::DesabonnerSurSuppression(TOnDeleteCustomNetDonnee AAbonne) { std::erase(FSurSuppression, AAbonne); }

void AjouterResultatSous(const IPtr<IResultat>& ASource, IPtr<IErreur>& ADestination, const TChaineRessource& AFormat,
                         std::initializer_list<TArgFormat> AArguments)
{
  // Most calls add nothing: the text is looked up only when there is something to add.
  if (ASource)
    AjouterErreurResultat(ASource, ADestination, std::string(AFormat), AArguments);
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur)
{
  // Only a change counts: two calls with true start one partial sending, and a single false ends
  // it.
  if (AValeur == FEnvoiPartiel)
    return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    DebuterEnvoiPartiel();
  else
    TerminerEnvoiPartiel();
}

void TCustomNetDonnee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  IPtr<IErreur> LErreur;
  // A returned error does not stop the steps that follow: data are still written after a failed
  // header, and the formatter may hold partial output when the exception leaves.
  AjouterResultatSous(AvantEcriture(), LErreur, NetDonnee_RS_ErreurSerialisation_S, {FNom});
  AjouterResultatSous(EcrireEntete(AFormateur, AFormat), LErreur, NetDonnee_RS_ErreurSerialisation_S, {FNom});
  AjouterResultatSous(EcrireDonnees(AFormateur, AFormat), LErreur, NetDonnee_RS_ErreurSerialisation_S, {FNom});
  AjouterResultatSous(ApresEcriture(), LErreur, NetDonnee_RS_ErreurSerialisation_S, {FNom});
  if (LErreur)
    throw EExceptionSerializationNetDonnee(LErreur);
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  IPtr<IErreur> LErreur;
  // Same order as in writing, header before data. LireDonnees and ApresLecture run even when
  // LireEntete returned an error, so overrides must not count on its success.
  AjouterResultatSous(AvantLecture(), LErreur, NetDonnee_RS_ErreurDeserialisation_S, {FNom});
  AjouterResultatSous(LireEntete(AFormateur, AFormat), LErreur, NetDonnee_RS_ErreurDeserialisation_S, {FNom});
  AjouterResultatSous(LireDonnees(AFormateur, AFormat), LErreur, NetDonnee_RS_ErreurDeserialisation_S, {FNom});
  AjouterResultatSous(ApresLecture(), LErreur, NetDonnee_RS_ErreurDeserialisation_S, {FNom});
  if (LErreur)
    throw EExceptionDeserializationNetDonnee(LErreur);
}

TCustomNetTable::TCustomNetTable(TObject* AProprietaire, std::string ANom, std::vector<uint32_t> AVersion, IPtr<IChiffreurBase> AChiffreur,
                                 bool APersistanceChiffree, TypeSensibiliteDonnees ASensibilite)
    : TCustomNetDonnee(AProprietaire, std::move(ANom))
{
  FVersion = TypeVersion(std::move(AVersion));
  FInfosArticle.ChiffreurBase = std::move(AChiffreur);
  FInfosArticle.PersistanceChiffree = APersistanceChiffree;
  FInfosArticle.SensibiliteDonnees = ASensibilite;
  if (APersistanceChiffree) {
    FFluxPrive = std::make_unique<TBytesStream>();
    FFormateurPrive = std::make_unique<TBinaryFormatter>(&TEncoding::UTF8(), FFluxPrive.get(), false);
  }
}

void TCustomNetTable::AfterConstruction()
{
  TCustomNetDonnee::AfterConstruction();
  // Needs FInfosArticle filled by the constructor, and the finished object, so that ClassName()
  // names the concrete class. Without a serialiser there is no descriptor.
  FSerialiseur = CreerSerialiseurArticle(FInfosArticle);
  if (FSerialiseur)
    FDescripteur = FSerialiseur->DescripteurClasse(ClassName());
}

TCustomNetTable::~TCustomNetTable()
{
  FFormateurPrive.reset();
  FFluxPrive.reset();
  // The serialiser frees the descriptor it gave, so this is done while it is still held.
  if (FSerialiseur && FDescripteur)
    FSerialiseur->LibererDescripteur(FDescripteur);
}

IPtr<IInterface> TCustomNetTable::GestionnaireTypeChamp(const TTypeInfo* AInfo)
{
  // The refusal goes by exact type name; a null or other type gives nil.
  if (AInfo && (AInfo->Nom == "TypeChaineChiffree" || AInfo->Nom == "TypeChaineChiffreeSensible"))
    throw Exception(std::string(NetDonnee_RS_TypeInterdit));
  return nullptr;
}

void TCustomNetTable::ConvertirArticleLu(IPtr<IResultat>& AResultat, TDescripteurClasseArticle* ADescripteur, void* AArticle, bool AOption)
{
  ConvertirApresLecture(AResultat, ADescripteur->Enregistrement, AArticle, AOption);
}

void TCustomNetTable::PreparerEcritureArticle(IPtr<IResultat>& AResultat, const void* AArticle, TDescripteurClasseArticle* ADescripteur,
                                              bool AOption, uint32_t ANumero)
{
  // The same record can serve several articles: without the reset, what the previous one left
  // could be written with this one.
  FSerialiseur->ReinitialiserEnregistrement(ADescripteur->Enregistrement);
  ConvertirAvantEcriture(AResultat, AArticle, ADescripteur->Enregistrement, AOption, ANumero);
}

IPtr<IResultat> TCustomNetTable::ExecuterConvertisseurs(const TDictionnaireConvertisseursPostTable& AConvertisseurs,
                                                        const TClasse* AClasseXi)
{
  auto LTrouve = AConvertisseurs.find(AClasseXi);
  if (LTrouve == AConvertisseurs.end())
    return nullptr;
  IPtr<IErreur> LErreur;
  // Each converter runs even after another returned an error; a nil result means no error, or no
  // converter for the class.
  for (const IPtr<IConvertisseurPostTable>& LConvertisseur : LTrouve->second)
    AjouterResultatSous(LConvertisseur->Convertir(AClasseXi), LErreur, NetDonnee_RS_Erreurs, {});
  return LErreur;
}

void DeclarerInterfacesNetDonnee()
{
  TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{F820CAB7-61CB-4359-88EE-9530DA93E395}"), "IAvecAliasCommande");
  TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}"), "IAliasCommande");
}
