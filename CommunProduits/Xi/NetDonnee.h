#pragma once
// The named data of the product's database and the tables of typed records among them. A datum
// serialises itself in four steps (check before, header, data, check after) whose errors do not
// stop the others: they are collected under one error and raised once at the end. A table
// stores each article as a working record that the article serializer of the concrete class
// writes and reads; an enciphered table passes that record through the database cipher.
//
//   class TMaTable : public TNetXi { ... CreerSerialiseurArticle, ConvertirApresLecture, ... };
//   LTable->Serialiser(&LFormateur, FormatSerialisation<TFSTout>());
//   // EExceptionSerializationNetDonnee "Erreur de sérialisation NetDonnee Eleves" and its sub-errors

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "CommunProduits/Xi/NetException.h"
#include "Plateforme/Systeme/Delegue.h"

VN_RESOURCESTRING(NetDonnee_RS_ErreurSerialisation_S, "Erreur de sérialisation NetDonnee %s");
VN_RESOURCESTRING(NetDonnee_RS_ErreurDeserialisation_S, "Erreur de désérialisation NetDonnee %s");
VN_RESOURCESTRING(NetDonnee_RS_Erreurs, "Erreurs");
VN_RESOURCESTRING(NetDonnee_RS_TypeInterdit, "Type interdit dans une structure de ce genre");

class TCustomNetDonnee;

struct INetEnvoiPartiel : IInterface
{
  VN_IID(INetEnvoiPartiel, "{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void DebuterEnvoiPartiel() = 0;
  virtual void TerminerEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// What the database layer asks of the database object that owns its data; the object itself
// belongs to the product's server.
struct IInfosNetBase : IInterface
{
  VN_IID(IInfosNetBase, "{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}");
  // The Xi tables keep their own deletions (no table stream as their persistence).
  virtual bool SansPersistanceXi() = 0;
  virtual void SignalerAnomalieLecture(int32_t ACode) = 0;
  // The base is being loaded (handed to the initial-articles providers).
  virtual bool IndicateurChargement() = 0;
};

VN_ENUMERATION(TypeSensibiliteDonnees, SD_Normale, SD_Sensible);

// The database cipher; its keys belong to the database object.
struct IChiffreurBase : IInterface
{
  VN_IID(IChiffreurBase, "{7A03F32B-2A39-4D84-8131-69D7181C6A79}");
  virtual TBytes Dechiffrer(const TBytes& AOctets, IInterface* AReserve, TypeSensibiliteDonnees ASensibilite) = 0;
  virtual TBytes Chiffrer(const TBytes& AOctets, TypeSensibiliteDonnees ASensibilite) = 0;
};

struct TypeInfosArticle
{
  IPtr<IChiffreurBase> ChiffreurBase;
  bool PersistanceChiffree = false;
  TypeSensibiliteDonnees SensibiliteDonnees = SD_Normale;
};

// The stored form of one article of a class: the serializer's working record.
class TDescripteurClasseArticle : public TObject
{
  VN_CLASSE(TDescripteurClasseArticle, TObject)
public:
  void* Enregistrement = nullptr;  // owned by the serializer
};

// Writes and reads the working record of a table's class; supplied by the concrete table.
struct ISerialiseurArticle : IInterface
{
  VN_IID(ISerialiseurArticle, "{819D0A4B-B898-44BD-A3EB-09FEBAAD30E0}");
  virtual TDescripteurClasseArticle* DescripteurClasse(const std::string& ANomClasse) = 0;
  virtual void LibererDescripteur(TDescripteurClasseArticle* ADescripteur) = 0;
  virtual void ReinitialiserEnregistrement(void* AEnregistrement) = 0;
  virtual void EcrireEnregistrement(TDescripteurClasseArticle* ADescripteur, IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) = 0;
  virtual void LireEnregistrement(TDescripteurClasseArticle* ADescripteur, IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat) = 0;
};

// Code run after a table of a given Xi class has been read.
struct IConvertisseurPostTable : IInterface
{
  VN_IID(IConvertisseurPostTable, "{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}");
  virtual IPtr<IResultat> Convertir(const TClasse* AClasseXi) = 0;
};
using TDictionnaireConvertisseursPostTable = std::unordered_map<const TClasse*, std::vector<IPtr<IConvertisseurPostTable>>>;

// Adds ASource under ADestination, first created as an error of the formatted text (which is
// translated); nothing for nil.
void AjouterResultatSous(const IPtr<IResultat>& ASource, IPtr<IErreur>& ADestination, const TChaineRessource& AFormat,
                         std::initializer_list<TArgFormat> AArguments);

using TOnDeleteCustomNetDonnee = TDelegue<void(TCustomNetDonnee* ADonnee)>;

// Data are owned by their database object: not freed by their interface references.
class TCustomNetDonnee : public TObjetSerialisable, public INetEnvoiPartiel
{
  VN_CLASSE(TCustomNetDonnee, TObjetSerialisable, INetEnvoiPartiel)
public:
  TCustomNetDonnee(TObject* AProprietaire, std::string ANom);
  ~TCustomNetDonnee() override;

  // The four steps, their errors collected (EExceptionSerializationNetDonnee /
  // EExceptionDeserializationNetDonnee carrying them).
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  void DebuterEnvoiPartiel() override {}
  void TerminerEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

  virtual IPtr<IResultat> LireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual IPtr<IResultat> LireDonnees(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual IPtr<IResultat> AvantLecture() { return nullptr; }
  virtual IPtr<IResultat> ApresLecture() { return nullptr; }
  virtual IPtr<IResultat> EcrireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual IPtr<IResultat> EcrireDonnees(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual IPtr<IResultat> AvantEcriture() { return nullptr; }
  virtual IPtr<IResultat> ApresEcriture() { return nullptr; }
  virtual std::string NomClasseDonnees() { return {}; }

  // The on-delete event: every subscriber hears of the destruction first.
  void AbonnerSurSuppression(TOnDeleteCustomNetDonnee AAbonne);
  void DesabonnerSurSuppression(TOnDeleteCustomNetDonnee AAbonne);

  const std::string& Nom() const { return FNom; }
  TObject* Proprietaire() const { return FProprietaire; }
  const IPtr<IInfosNetBase>& InfosBase() const { return FInfosBase; }
  const TypeVersion& Version() const { return FVersion; }

protected:
  TypeVersion FVersion;
  bool FEnvoiPartiel = false;

private:
  std::vector<TOnDeleteCustomNetDonnee> FSurSuppression;
  std::string FNom;
  TObject* FProprietaire;  // weak: the database object
  IPtr<IInfosNetBase> FInfosBase;
};

// A datum that is a table of articles. The serializer and its descriptor are made after the
// constructor (AfterConstruction), when the concrete class answers its virtual operations:
// create tables with Creer<>.
class TCustomNetTable : public TCustomNetDonnee
{
  VN_CLASSE(TCustomNetTable, TCustomNetDonnee)
public:
  TCustomNetTable(TObject* AProprietaire, std::string ANom, std::vector<uint32_t> AVersion, IPtr<IChiffreurBase> AChiffreur,
                  bool APersistanceChiffree, TypeSensibiliteDonnees ASensibilite);
  ~TCustomNetTable() override;
  void AfterConstruction() override;

  virtual IPtr<ISerialiseurArticle> CreerSerialiseurArticle(const TypeInfosArticle& AInfos) = 0;
  // Raises for the enciphered string types, which a stored record cannot hold.
  virtual IPtr<IInterface> GestionnaireTypeChamp(const TTypeInfo* AInfo);
  virtual void ConvertirApresLecture(IPtr<IResultat>& AResultat, void* AEnregistrement, void* AArticle, bool AOption) = 0;
  virtual void ConvertirAvantEcriture(IPtr<IResultat>& AResultat, const void* AArticle, void* AEnregistrement, bool AOption,
                                      uint32_t ANumero) = 0;
  virtual int32_t NombreArticlesTable() = 0;
  virtual void ApresAjoutArticle(IPtr<IResultat>& AResultat, void* AEnregistrement, uint32_t ANumero, void* AArticle)
  {
    AResultat = nullptr;
  }

  void ConvertirArticleLu(IPtr<IResultat>& AResultat, TDescripteurClasseArticle* ADescripteur, void* AArticle, bool AOption);
  void PreparerEcritureArticle(IPtr<IResultat>& AResultat, const void* AArticle, TDescripteurClasseArticle* ADescripteur, bool AOption,
                               uint32_t ANumero);
  static IPtr<IResultat> ExecuterConvertisseurs(const TDictionnaireConvertisseursPostTable& AConvertisseurs, const TClasse* AClasseXi);

  const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
  const IPtr<ISerialiseurArticle>& Serialiseur() const { return FSerialiseur; }
  TDescripteurClasseArticle* Descripteur() const { return FDescripteur; }

protected:
  TypeInfosArticle FInfosArticle;
  IPtr<ISerialiseurArticle> FSerialiseur;
  TDescripteurClasseArticle* FDescripteur = nullptr;  // the serializer's, given back at destruction
  // Only for an enciphered table: the record is written here, then enciphered.
  std::unique_ptr<TBytesStream> FFluxPrive;
  std::unique_ptr<TBinaryFormatter> FFormateurPrive;
};

// Start-up of the table module: the command-alias interfaces known by name.
void DeclarerInterfacesNetDonnee();
