#pragma once
// How a managed server recognises, among its own users, a user who comes back from an identity
// provider for the first time: the mode, the provider's attribute that carries each piece of
// user information, and the category values the provider sends for each user profile.

#include <map>
#include <memory>
#include <string>

#include "CommunProduits/Delegation/TypesDelegation.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(Reconnaissance_RS_AttributLogin, "login");
VN_RESOURCESTRING(Reconnaissance_RS_AttributCategories, "categories");
VN_RESOURCESTRING(Reconnaissance_RS_AttributNom, "nom");
VN_RESOURCESTRING(Reconnaissance_RS_AttributPrenom, "prenom");
VN_RESOURCESTRING(Reconnaissance_RS_AttributDateNaissance, "dateNaissance");
VN_RESOURCESTRING(Reconnaissance_RS_AttributCodePostal, "codePostal");
VN_RESOURCESTRING(Reconnaissance_RS_AttributIdProduit, "idBrevane");

using TypeProfilsParCategorie = std::map<std::string, TypeProfilsUtilisateur>;

struct IReconnaissancePremiereConnexion : IInterface
{
  VN_IID(IReconnaissancePremiereConnexion, "{5C8E1A07-3D92-4B6F-A0E4-9F2B7D1C6E58}");
  virtual TypeModePremiereConnexion GetModePremiereConnexion() = 0;
  virtual void SetModePremiereConnexion(TypeModePremiereConnexion AMode) = 0;
  virtual TypeNomsAttributs GetNomsAttributs() = 0;
  // An empty name takes its default.
  virtual void SetNomsAttributs(const TypeNomsAttributs& ANoms) = 0;
  virtual TypeFiltresCategories GetFiltresCategories() = 0;
  virtual void SetFiltresCategories(const TypeFiltresCategories& AFiltres) = 0;
  virtual TypeDestExportIdpIdProduit GetIdentifiantIntegrateur() = 0;
  virtual void SetIdentifiantIntegrateur(TypeDestExportIdpIdProduit AIdentifiant) = 0;
  // Children of the delegation's element.
  virtual void EcrireXML(xmlNode* AParent) = 0;
  virtual void LireXML(xmlNode* AElement) = 0;
  virtual bool EstIdentique(IReconnaissancePremiereConnexion* AAutre) = 0;
  // For each category value, every profile that lists it; the caller owns it.
  virtual std::unique_ptr<TypeProfilsParCategorie> GetProfilsParCategorie() = 0;
};

// The default name of a user attribute.
std::string NomAttributParDefaut(TypeAttributUtilisateur AAttribut);
// The default category filters of the profiles.
TypeFiltresCategories FiltresCategoriesParDefaut();

class TReconnaissancePremiereConnexion : public TObjetInterfacable, public IFSTout, public IReconnaissancePremiereConnexion
{
  VN_CLASSE(TReconnaissancePremiereConnexion, TObjetInterfacable, IFSTout, IReconnaissancePremiereConnexion)
public:
  TReconnaissancePremiereConnexion();

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  TypeModePremiereConnexion GetModePremiereConnexion() override { return FMode; }
  void SetModePremiereConnexion(TypeModePremiereConnexion AMode) override { FMode = AMode; }
  TypeNomsAttributs GetNomsAttributs() override { return FNomsAttributs; }
  void SetNomsAttributs(const TypeNomsAttributs& ANoms) override;
  TypeFiltresCategories GetFiltresCategories() override { return FFiltres; }
  void SetFiltresCategories(const TypeFiltresCategories& AFiltres) override { FFiltres = AFiltres; }
  TypeDestExportIdpIdProduit GetIdentifiantIntegrateur() override { return FIntegrateur; }
  void SetIdentifiantIntegrateur(TypeDestExportIdpIdProduit AIdentifiant) override { FIntegrateur = AIdentifiant; }
  void EcrireXML(xmlNode* AParent) override;
  void LireXML(xmlNode* AElement) override;
  bool EstIdentique(IReconnaissancePremiereConnexion* AAutre) override;
  std::unique_ptr<TypeProfilsParCategorie> GetProfilsParCategorie() override;

private:
  TypeModePremiereConnexion FMode = mpcRefuserAcces;
  TypeNomsAttributs FNomsAttributs;
  TypeFiltresCategories FFiltres;
  TypeDestExportIdpIdProduit FIntegrateur = DEIP_Aucun;
};

// A recognition object of its own with the values of another.
IPtr<IReconnaissancePremiereConnexion> CopierReconnaissance(IReconnaissancePremiereConnexion* ASource);
