/*
 * Uses the parsed document only as a check, for well-formed XML with a <set> directly under the
 * root, and then enciphers the text exactly as it was given.
 */
#include "assetgen/Catalogue.h"

#include "assetgen/AssetError.h"
#include "assetgen/XmlCheck.h"
#include "platform/crypto/CipherError.h"
#include "platform/crypto/TextCipher.h"

namespace assetgen {

std::string Catalogue::encipher(const std::string& xml, const std::string& file, const std::string& keyText) {
    pugi::xml_document doc;
    XmlCheck::parse(doc, xml, file);
    if (!doc.document_element().child("set")) throw AssetError(file + ": the catalogue holds no <set>");
    // Cipher errors become AssetError so that they name the file too.
    try {
        return platform::TextCipher(keyText).encipher(xml);
    } catch (const platform::CipherError& e) {
        // The message never holds the key itself.
        throw AssetError(file + ": cannot encipher: " + e.what());
    }
}

}  // namespace assetgen
