#pragma once
// The settings document of the application: one XML file shared by every process of the machine
// that uses it, divided into sections that each carry their own version. The settings-files
// list keeps one per folder level.
//
// Nodes handed out belong to the document of GetDocument: they stay valid while that document
// is held, and a reload or a reset gives a new document.

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Xml/Xml.h"

using TPtrDocumentXml = std::shared_ptr<TDocumentXml>;

struct IPersistanceParametresApplicatif : IInterface
{
  VN_IID(IPersistanceParametresApplicatif, "{2D1B8C5E-7A43-4F6E-9C0B-8E5F1A3D6B72}");
  virtual TPtrDocumentXml GetDocument() = 0;
  // The root's "VERSION" numbers; EConvertError for a part that is not a number.
  virtual TypeVersion GetVersion() = 0;
  virtual bool GetCorrompu() = 0;
  // True when the file was written; false when an external change was found first (the handler
  // is told).
  [[nodiscard]] virtual bool EcrireFichier() = 0;
  virtual void LireFichier() = 0;
  virtual xmlNode* GetNodeRoot() = 0;
  // The first node that the XPath aNom selects below the root, with its "VERSION" (1 when absent
  // or not a number); aModele is always false.
  virtual bool AtteindreNoeud(const std::string& aNom, xmlNode*& aNoeud, bool& aModele, int32_t& aVersion) = 0;
  // The section, appended when missing (first removed with aRecreer); a version other than 0 is
  // set as its "VERSION". Nothing is written.
  virtual xmlNode* AjouterNoeud(const std::string& aNom, int32_t aVersion, bool aRecreer) = 0;
  virtual void ReInitialiserDocument(bool AConserverAncienFichier) = 0;
  virtual void EffacerCorruption() = 0;
  // The folder level the document was placed by (NDS_Societe for a document opened by path).
  virtual TypeNiveauDossierSpecial GetNiveauDossierSpecial() = 0;
};

struct ITraitementModifExternePersistanceApplicatif : IInterface
{
  VN_IID(ITraitementModifExternePersistanceApplicatif, "{506EDBDF-1DAC-4942-BBE3-5D1F80829B4E}");
  // AEcritureEnCours: a write was refused because of the change.
  virtual void SurModificationExterne(const IPtr<IPersistanceParametresApplicatif>& APersistance, bool AEcritureEnCours) = 0;
};

struct IPersistanceParametresApplicatifPartages : IPersistanceParametresApplicatif
{
  VN_IID(IPersistanceParametresApplicatifPartages, "{FC788F69-7422-45F2-8991-36AAAD192832}");
  virtual IPtr<ITraitementModifExternePersistanceApplicatif> GetTraitementModifExterne() = 0;
  virtual void SetTraitementModifExterne(const IPtr<ITraitementModifExternePersistanceApplicatif>& ATraitement) = 0;
  virtual bool GetAvecServiceVarneSurveillance() = 0;
  virtual void SetAvecServiceVarneSurveillance(bool AAvecServiceVarne) = 0;
  virtual void VerifierModifExterne() = 0;
};
