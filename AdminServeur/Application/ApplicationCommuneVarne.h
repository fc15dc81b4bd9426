#pragma once
// The common level of the maker's graphical applications, between the window-system level and
// the graphic level: before any window exists it refuses a platform that is too old or
// incomplete (Wine, Windows, the XML layer, ICU, the installation files), then registers the
// services every graphical application shares: the interlocutors manager and the event-log
// writer. Each refusal is an Exception whose message the user reads in the failure box of the
// level below; Finaliser runs all the same and removes what was registered.

#include <cstdint>
#include <optional>
#include <string>

#include "AdminServeur/Application/ApplicationVarneVcl.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(ApplicationCommuneVarne_RS_EchecLecturePaysDistribution, "Installation incorrecte.");
VN_RESOURCESTRING(ApplicationCommuneVarne_RS_AncienneVersionWine_SS,
                  "Ce programme nécessite au minimum Wine %0:s (Version détectée : %1:s).");
VN_RESOURCESTRING(
  ApplicationCommuneVarne_RS_ReconfigurationWine,
  "Wine a été reconfiguré et l'application va s'arrêter.\r\nVeuillez ensuite patienter quelques secondes puis la relancer.");
VN_RESOURCESTRING(ApplicationCommuneVarne_RS_VersionMinimale, "Ce programme nécessite au minimum Windows 10 / Windows Serveur 2016");
VN_RESOURCESTRING(ApplicationCommuneVarne_RS_CapacitesMsXmlInsuffisantes,
                  "Microsoft XML Core Services (MSXML) est introuvable ou trop ancien.\r\nVeuillez effectuer les mises à jour "
                  "Windows, y compris les mises à jour facultatives, ou téléchargez une version plus récente de MSXML depuis "
                  "https://gitlab.gnome.org/GNOME/libxml2.");
VN_RESOURCESTRING(I_GestionIcu_RS_LibIcuNonChargee, "La bibliothèque ICU (International Components for Unicode) n'est pas chargée.");
VN_RESOURCESTRING(ApplicationCommuneVarne_RS_EnteteXmlManquant, "Entête XML manquant");
VN_RESOURCESTRING(ApplicationCommuneVarne_RS_ErreurSelectionNoeud, "Erreur IDOMNodeSelect");

// What the start-up self-test asks of the XML layer, one operation per step, so that a layer
// that misbehaves at any step is caught before a settings file is read through it.
class TCoucheXmlAutoTest
{
public:
  virtual ~TCoucheXmlAutoTest() = default;
  // Declaration, then "racine" holding "element" of ANamespace holding the text "valeur".
  virtual void CreerDocument(const std::string& ANamespace);
  virtual std::string Serialiser();
  // The text of the first node the expression selects, with APrefixe bound to ANamespace;
  // none when nothing is selected.
  virtual std::optional<std::string> TexteSelectionne(const std::string& AXPath, const std::string& APrefixe,
                                                      const std::string& ANamespace);
  // Walks to the first child of the namespaced element; raises when the layer cannot.
  virtual void LirePremierFils();

protected:
  TDocumentXml FDocument;
  xmlNode* FElement = nullptr;
};

// Runs the self-test; any failure raises an Exception with the insufficient-capabilities text
// and "Code = n" on a second line (1 declaration, 2 prefixed selection, 3 selection by name,
// 4 child walk, 0 any other step).
void VerifierCapacitesXml(TCoucheXmlAutoTest& ACouche);

class TApplicationCommuneVarne : public TApplicationVarneVcl
{
  VN_CLASSE(TApplicationCommuneVarne, TApplicationVarneVcl)
public:
  using TApplicationVarneVcl::TApplicationVarneVcl;

  // No level of this program gives one.
  virtual std::string TexteComplementaire() { return {}; }

protected:
  void Initialiser() override;
  void Finaliser() override;

  // The major Windows version of the platform. Linux has none: it counts as a current one.
  virtual uint32_t VersionMajeureWindows() { return 10; }
  // The XML layer that the self-test exercises: the program's own.
  virtual void VerifierCoucheXml();

private:
  void VerifierPlateforme();
};
