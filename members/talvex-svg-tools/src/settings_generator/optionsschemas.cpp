// The test-grid request schemas of the four generator families (JSON
// Schema 2020-12), written by schemas/makeoptionsschemas.py.
#include "members/talvex-svg-tools/src/settings_generator/optionsschemas.h"

namespace settings_generator {

// Request schema of the Processes family. The property names of the varied settings are the keys
// in its variable_options list, and the two must stay in step. A setting may be a single value, a
// list of 1 to 100 values along an axis, or start, end and num_steps with up to 100 steps and so
// up to 101 values; dithering has no start and end form. Frequency, cycles and similar members are
// optional here because the need for them depends on the process type, which buildProcess checks
// per cell. Speed, frequency and waveform also accept an object whose _of member tells percent or
// index from absolute.
static const char kProcessesSchema[] = R"schema({
  "$schema": "https://json-schema.org/draft/2020-12/schema",
  "title": "GeneratorOptions",
  "type": "object",
  "properties": {
    "air_assist": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "autofocus": {
      "anyOf": [
        {
          "$ref": "#/$defs/AutofocusDiscriminants"
        },
        {
          "$ref": "#/$defs/Autofocus"
        }
      ],
      "default": {
        "_of": "off"
      },
      "description": "Provides the means to serialize and deserialize the `Autofocus` enum as either a string or as an object with the `_of` field."
    },
    "beziers": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "cycles": {
      "type": [
        "integer",
        "null"
      ],
      "format": "uint16",
      "minimum": 1,
      "maximum": 65535
    },
    "dithering": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitherRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "engrave_direction": {
      "anyOf": [
        {
          "$ref": "#/$defs/EngravingDirection"
        },
        {
          "type": "null"
        }
      ]
    },
    "frequency": {
      "anyOf": [
        {
          "$ref": "#/$defs/AbsoluteFrequencyRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "graphic": {
      "$ref": "#/$defs/GeneratorGraphic",
      "default": "square"
    },
    "gray_value": {
      "anyOf": [
        {
          "type": "number",
          "format": "float",
          "minimum": 0.0,
          "maximum": 1.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float",
                "minimum": 0.0,
                "maximum": 1.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "end": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "grid_margins": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "hatch_angle": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": -360.0,
          "maximum": 360.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": -360.0,
                "maximum": 360.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_passes": {
      "anyOf": [
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 1,
          "maximum": 65535
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "integer",
                "format": "uint16",
                "minimum": 1,
                "maximum": 65535
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "end": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_spacing": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": 0.000254,
          "maximum": 25.4
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": 0.000254,
                "maximum": 25.4
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_type": {
      "anyOf": [
        {
          "$ref": "#/$defs/HatchPatternTypeDiscriminants"
        },
        {
          "type": "null"
        }
      ]
    },
    "job_alignment": {
      "anyOf": [
        {
          "$ref": "#/$defs/JobAlignment"
        },
        {
          "type": "null"
        }
      ]
    },
    "job_name": {
      "type": [
        "string",
        "null"
      ],
      "minLength": 1,
      "maxLength": 255
    },
    "laser_type": {
      "anyOf": [
        {
          "$ref": "#/$defs/LaserType"
        },
        {
          "type": "null"
        }
      ]
    },
    "power": {
      "$ref": "#/$defs/PercentPowerDecimalRange"
    },
    "precision_sync": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "process_type": {
      "$ref": "#/$defs/GeneratorProcessType"
    },
    "resolution": {
      "anyOf": [
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 50,
          "maximum": 1200
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "integer",
                "format": "uint16",
                "minimum": 50,
                "maximum": 1200
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "integer",
              "format": "uint16",
              "minimum": 50,
              "maximum": 1200
            },
            "end": {
              "type": "integer",
              "format": "uint16",
              "minimum": 50,
              "maximum": 1200
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "rotary": {
      "$ref": "#/$defs/RotaryType",
      "default": {
        "_of": "none"
      }
    },
    "size_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "size_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "speed": {
      "$ref": "#/$defs/AbsoluteSpeedRange"
    },
    "thickness": {
      "anyOf": [
        {
          "$ref": "#/$defs/NumericRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "unidirectional": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "vector_sorting": {
      "anyOf": [
        {
          "$ref": "#/$defs/VectorSorting"
        },
        {
          "type": "null"
        }
      ]
    },
    "waveform": {
      "anyOf": [
        {
          "$ref": "#/$defs/AbsoluteWaveformRange"
        },
        {
          "type": "null"
        }
      ]
    }
  },
  "required": [
    "process_type",
    "speed",
    "power",
    "spacing_x",
    "spacing_y",
    "size_x",
    "size_y",
    "grid_margins"
  ],
  "$defs": {
    "AbsoluteFrequencyRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/StringNumberOrType2"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/StringNumberOrType2"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "$ref": "#/$defs/StringNumberOrType2"
            },
            "end": {
              "$ref": "#/$defs/StringNumberOrType2"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "AbsoluteSpeedRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/StringNumberOrType"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/StringNumberOrType"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "$ref": "#/$defs/StringNumberOrType"
            },
            "end": {
              "$ref": "#/$defs/StringNumberOrType"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "AbsoluteWaveformRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/StringNumberOrType3"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/StringNumberOrType3"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "$ref": "#/$defs/StringNumberOrType3"
            },
            "end": {
              "$ref": "#/$defs/StringNumberOrType3"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "Autofocus": {
      "oneOf": [
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "off"
            }
          },
          "required": [
            "_of"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "plunger"
            },
            "custom_position": {
              "anyOf": [
                {
                  "$ref": "#/$defs/Position"
                },
                {
                  "type": "null"
                }
              ]
            }
          },
          "required": [
            "_of"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "thickness"
            }
          },
          "required": [
            "_of"
          ]
        }
      ]
    },
    "AutofocusDiscriminants": {
      "type": "string",
      "enum": [
        "off",
        "plunger",
        "thickness"
      ]
    },
    "CenteringOffset": {
      "type": "object",
      "properties": {
        "x": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        },
        "y": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        }
      },
      "required": [
        "x",
        "y"
      ]
    },
    "CenteringPoint": {
      "type": "string",
      "enum": [
        "custom",
        "center_center",
        "left_center",
        "right_center",
        "center_top",
        "center_bottom",
        "top_left",
        "top_right",
        "bottom_left",
        "bottom_right"
      ]
    },
    "DitherRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitheringType"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/DitheringType"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        }
      ]
    },
    "DitheringType": {
      "type": "string",
      "enum": [
        "none",
        "standard",
        "floyd_steinberg",
        "jarvis",
        "stucki",
        "bayer",
        "brighten",
        "grayscale_3d"
      ]
    },
    "EngravingDirection": {
      "type": "string",
      "enum": [
        "up",
        "down"
      ]
    },
    "FrequencyDecimalPercentOrAbsolute": {
      "oneOf": [
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "percent"
            },
            "value": {
              "anyOf": [
                {
                  "type": "number",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            }
          },
          "required": [
            "_of",
            "value"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "absolute"
            },
            "value": {
              "type": [
                "string",
                "number"
              ],
              "format": "float"
            }
          },
          "required": [
            "_of",
            "value"
          ]
        }
      ]
    },
    "GeneratorAxis": {
      "type": "string",
      "enum": [
        "x",
        "y"
      ]
    },
    "GeneratorGraphic": {
      "type": "string",
      "enum": [
        "square",
        "ellipse"
      ]
    },
    "GeneratorProcessType": {
      "type": "string",
      "enum": [
        "engrave",
        "vector",
        "hatch"
      ]
    },
    "HatchPatternTypeDiscriminants": {
      "type": "string",
      "enum": [
        "sweep",
        "s_sweep",
        "unidirectional",
        "outline"
      ]
    },
    "JobAlignment": {
      "type": "object",
      "properties": {
        "enabled": {
          "type": "boolean"
        },
        "centering_point": {
          "$ref": "#/$defs/CenteringPoint"
        },
        "offset": {
          "anyOf": [
            {
              "$ref": "#/$defs/CenteringOffset"
            },
            {
              "type": "null"
            }
          ]
        }
      },
      "required": [
        "enabled"
      ]
    },
    "LaserType": {
      "type": "string",
      "enum": [
        "co2",
        "fiber",
        "blue"
      ]
    },
    "NumericRange": {
      "anyOf": [
        {
          "type": "number",
          "format": "float"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float"
            },
            "end": {
              "type": "number",
              "format": "float"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentPowerDecimalRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "number",
              "format": "float",
              "minimum": 0,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "number",
                    "format": "float",
                    "minimum": 0,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "number",
                  "format": "float",
                  "minimum": 0,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "number",
                  "format": "float",
                  "minimum": 0,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "Position": {
      "type": "object",
      "properties": {
        "x": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        },
        "y": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        }
      },
      "required": [
        "x",
        "y"
      ]
    },
    "RotaryType": {
      "oneOf": [
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "none"
            }
          },
          "required": [
            "_of"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "rim"
            }
          },
          "required": [
            "_of"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "three_jaw"
            },
            "diameter": {
              "type": [
                "string",
                "number"
              ],
              "format": "float"
            }
          },
          "required": [
            "_of",
            "diameter"
          ]
        }
      ]
    },
    "SpeedDecimalPercentOrAbsolute": {
      "oneOf": [
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "percent"
            },
            "value": {
              "anyOf": [
                {
                  "type": "number",
                  "minimum": 0.01,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            }
          },
          "required": [
            "_of",
            "value"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "absolute"
            },
            "value": {
              "type": [
                "string",
                "number"
              ],
              "format": "float"
            }
          },
          "required": [
            "_of",
            "value"
          ]
        }
      ]
    },
    "StringNumberOrType": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "number",
          "format": "float",
          "minimum": 0.01,
          "maximum": 100
        },
        {
          "$ref": "#/$defs/SpeedDecimalPercentOrAbsolute"
        }
      ]
    },
    "StringNumberOrType2": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "number",
          "format": "float",
          "minimum": 1,
          "maximum": 100
        },
        {
          "$ref": "#/$defs/FrequencyDecimalPercentOrAbsolute"
        }
      ]
    },
    "StringNumberOrType3": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 0,
          "maximum": 15
        },
        {
          "$ref": "#/$defs/WaveformIndexOrAbsolute"
        }
      ]
    },
    "StringOrNumber": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "number"
        }
      ]
    },
    "VectorSorting": {
      "type": "string",
      "enum": [
        "off",
        "optimize",
        "inside_out"
      ]
    },
    "WaveformIndexOrAbsolute": {
      "oneOf": [
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "index"
            },
            "value": {
              "anyOf": [
                {
                  "type": "integer",
                  "minimum": 0,
                  "maximum": 15
                },
                {
                  "type": "string"
                }
              ]
            }
          },
          "required": [
            "_of",
            "value"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "absolute"
            },
            "value": {
              "type": [
                "string",
                "number"
              ],
              "format": "float"
            }
          },
          "required": [
            "_of",
            "value"
          ]
        }
      ]
    }
  }
})schema";

// Request schema of the K5 family. It differs from the Processes schema in that frequency is
// required, autofocus is a plain boolean, and process_type offers only vector and hatch. Speed and
// frequency are percentages that may have decimals, while numeric power is a whole number from 0
// to 100, matching the float and 16-bit reads in vectorSpf. Waveform is a bare index from 0 to 15
// or text, with no absolute form. There is no beziers member, and buildProcess does not ask this
// family for one.
static const char kK5Schema[] = R"schema({
  "$schema": "https://json-schema.org/draft/2020-12/schema",
  "title": "GeneratorOptions",
  "type": "object",
  "properties": {
    "air_assist": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "autofocus": {
      "type": "boolean",
      "default": false
    },
    "cycles": {
      "type": [
        "integer",
        "null"
      ],
      "format": "uint16",
      "minimum": 1,
      "maximum": 65535
    },
    "dithering": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitherRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "focus": {
      "anyOf": [
        {
          "$ref": "#/$defs/NumericRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "frequency": {
      "$ref": "#/$defs/PercentFrequencyDecimalRange"
    },
    "graphic": {
      "$ref": "#/$defs/GeneratorGraphic",
      "default": "square"
    },
    "gray_value": {
      "anyOf": [
        {
          "type": "number",
          "format": "float",
          "minimum": 0.0,
          "maximum": 1.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float",
                "minimum": 0.0,
                "maximum": 1.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "end": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "grid_margins": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "hatch_angle": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": -360.0,
          "maximum": 360.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": -360.0,
                "maximum": 360.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_passes": {
      "anyOf": [
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 1,
          "maximum": 65535
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "integer",
                "format": "uint16",
                "minimum": 1,
                "maximum": 65535
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "end": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_spacing": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": 0.000254,
          "maximum": 25.4
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": 0.000254,
                "maximum": 25.4
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_type": {
      "anyOf": [
        {
          "$ref": "#/$defs/HatchPatternTypeDiscriminants"
        },
        {
          "type": "null"
        }
      ]
    },
    "job_name": {
      "type": [
        "string",
        "null"
      ],
      "minLength": 1,
      "maxLength": 255
    },
    "power": {
      "$ref": "#/$defs/PercentPowerIntRange"
    },
    "precision_sync": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "process_type": {
      "$ref": "#/$defs/GeneratorProcessType"
    },
    "size_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "size_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "speed": {
      "$ref": "#/$defs/PercentSpeedDecimalRange"
    },
    "unidirectional": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "vector_sorting": {
      "anyOf": [
        {
          "$ref": "#/$defs/VectorSorting"
        },
        {
          "type": "null"
        }
      ]
    },
    "waveform": {
      "anyOf": [
        {
          "$ref": "#/$defs/IndexWaveformRange"
        },
        {
          "type": "null"
        }
      ]
    }
  },
  "required": [
    "process_type",
    "speed",
    "power",
    "frequency",
    "spacing_x",
    "spacing_y",
    "size_x",
    "size_y",
    "grid_margins"
  ],
  "$defs": {
    "DitherRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitheringType"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/DitheringType"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        }
      ]
    },
    "DitheringType": {
      "type": "string",
      "enum": [
        "none",
        "standard",
        "floyd_steinberg",
        "jarvis",
        "stucki",
        "bayer",
        "brighten",
        "grayscale_3d"
      ]
    },
    "GeneratorAxis": {
      "type": "string",
      "enum": [
        "x",
        "y"
      ]
    },
    "GeneratorGraphic": {
      "type": "string",
      "enum": [
        "square",
        "ellipse"
      ]
    },
    "GeneratorProcessType": {
      "type": "string",
      "enum": [
        "vector",
        "hatch"
      ]
    },
    "HatchPatternTypeDiscriminants": {
      "type": "string",
      "enum": [
        "sweep",
        "s_sweep",
        "unidirectional",
        "outline"
      ]
    },
    "IndexWaveformRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "integer",
              "format": "uint16",
              "minimum": 0,
              "maximum": 15
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "integer",
                    "format": "uint16",
                    "minimum": 0,
                    "maximum": 15
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 0,
                  "maximum": 15
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 0,
                  "maximum": 15
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "NumericRange": {
      "anyOf": [
        {
          "type": "number",
          "format": "float"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float"
            },
            "end": {
              "type": "number",
              "format": "float"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentFrequencyDecimalRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "number",
              "format": "float",
              "minimum": 1,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "number",
                    "format": "float",
                    "minimum": 1,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "number",
                  "format": "float",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "number",
                  "format": "float",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentPowerIntRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/StringOrNumber2"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/StringOrNumber2"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "$ref": "#/$defs/StringOrNumber2"
            },
            "end": {
              "$ref": "#/$defs/StringOrNumber2"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentSpeedDecimalRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "number",
              "format": "float",
              "minimum": 0.01,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "number",
                    "format": "float",
                    "minimum": 0.01,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "number",
                  "format": "float",
                  "minimum": 0.01,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "number",
                  "format": "float",
                  "minimum": 0.01,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "StringOrNumber": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "number"
        }
      ]
    },
    "StringOrNumber2": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 0,
          "maximum": 100
        }
      ]
    },
    "VectorSorting": {
      "type": "string",
      "enum": [
        "off",
        "optimize",
        "inside_out"
      ]
    }
  }
})schema";

// Request schema of the Sorvek family. Engrave resolution, engrave direction and the three vector
// flags are required and have one value for the whole request, so they cannot vary along an axis.
// Numeric speed, power and frequency are whole percentages, with power starting at 0 and the other
// two at 1. Beziers may be left out or null as far as the schema goes, yet a vector process is
// refused without it; the same holds for frequency in vector and hatch processes.
static const char kSorvekSchema[] = R"schema({
  "$schema": "https://json-schema.org/draft/2020-12/schema",
  "title": "GeneratorOptions",
  "type": "object",
  "properties": {
    "air_assist": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "autofocus": {
      "type": "boolean",
      "default": false
    },
    "beziers": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "cycles": {
      "type": [
        "integer",
        "null"
      ],
      "format": "uint16",
      "minimum": 1,
      "maximum": 65535
    },
    "dithering": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitherRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "engrave_direction": {
      "$ref": "#/$defs/EngravingDirection"
    },
    "engrave_resolution": {
      "type": "integer",
      "format": "uint16",
      "minimum": 0,
      "maximum": 65535
    },
    "focus": {
      "anyOf": [
        {
          "$ref": "#/$defs/NumericRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "frequency": {
      "anyOf": [
        {
          "$ref": "#/$defs/PercentFrequencyIntRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "graphic": {
      "$ref": "#/$defs/GeneratorGraphic",
      "default": "square"
    },
    "gray_value": {
      "anyOf": [
        {
          "type": "number",
          "format": "float",
          "minimum": 0.0,
          "maximum": 1.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float",
                "minimum": 0.0,
                "maximum": 1.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "end": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "grid_margins": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "hatch_angle": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": -360.0,
          "maximum": 360.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": -360.0,
                "maximum": 360.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_passes": {
      "anyOf": [
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 1,
          "maximum": 65535
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "integer",
                "format": "uint16",
                "minimum": 1,
                "maximum": 65535
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "end": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_spacing": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": 0.000254,
          "maximum": 25.4
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": 0.000254,
                "maximum": 25.4
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_type": {
      "anyOf": [
        {
          "$ref": "#/$defs/HatchPatternTypeDiscriminants"
        },
        {
          "type": "null"
        }
      ]
    },
    "job_alignment": {
      "anyOf": [
        {
          "$ref": "#/$defs/JobAlignment"
        },
        {
          "type": "null"
        }
      ]
    },
    "job_name": {
      "type": [
        "string",
        "null"
      ],
      "minLength": 1,
      "maxLength": 255
    },
    "laser_type": {
      "anyOf": [
        {
          "$ref": "#/$defs/LaserType"
        },
        {
          "type": "null"
        }
      ]
    },
    "power": {
      "$ref": "#/$defs/PercentPowerIntRange"
    },
    "precision_sync": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "process_type": {
      "$ref": "#/$defs/GeneratorProcessType"
    },
    "rotary": {
      "$ref": "#/$defs/RotaryType",
      "default": {
        "_of": "none"
      }
    },
    "size_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "size_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "speed": {
      "$ref": "#/$defs/PercentSpeedIntRange"
    },
    "unidirectional": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "vector_grid": {
      "type": "boolean"
    },
    "vector_power_comp": {
      "type": "boolean"
    },
    "vector_sorting": {
      "anyOf": [
        {
          "$ref": "#/$defs/VectorSorting"
        },
        {
          "type": "null"
        }
      ]
    },
    "vector_speed_half": {
      "type": "boolean"
    }
  },
  "required": [
    "process_type",
    "engrave_resolution",
    "engrave_direction",
    "vector_grid",
    "vector_speed_half",
    "vector_power_comp",
    "speed",
    "power",
    "spacing_x",
    "spacing_y",
    "size_x",
    "size_y",
    "grid_margins"
  ],
  "$defs": {
    "CenteringOffset": {
      "type": "object",
      "properties": {
        "x": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        },
        "y": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        }
      },
      "required": [
        "x",
        "y"
      ]
    },
    "CenteringPoint": {
      "type": "string",
      "enum": [
        "custom",
        "center_center",
        "left_center",
        "right_center",
        "center_top",
        "center_bottom",
        "top_left",
        "top_right",
        "bottom_left",
        "bottom_right"
      ]
    },
    "DitherRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitheringType"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/DitheringType"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        }
      ]
    },
    "DitheringType": {
      "type": "string",
      "enum": [
        "none",
        "standard",
        "floyd_steinberg",
        "jarvis",
        "stucki",
        "bayer",
        "brighten",
        "grayscale_3d"
      ]
    },
    "EngravingDirection": {
      "type": "string",
      "enum": [
        "up",
        "down"
      ]
    },
    "GeneratorAxis": {
      "type": "string",
      "enum": [
        "x",
        "y"
      ]
    },
    "GeneratorGraphic": {
      "type": "string",
      "enum": [
        "square",
        "ellipse"
      ]
    },
    "GeneratorProcessType": {
      "type": "string",
      "enum": [
        "engrave",
        "vector",
        "hatch"
      ]
    },
    "HatchPatternTypeDiscriminants": {
      "type": "string",
      "enum": [
        "sweep",
        "s_sweep",
        "unidirectional",
        "outline"
      ]
    },
    "JobAlignment": {
      "type": "object",
      "properties": {
        "enabled": {
          "type": "boolean"
        },
        "centering_point": {
          "$ref": "#/$defs/CenteringPoint"
        },
        "offset": {
          "anyOf": [
            {
              "$ref": "#/$defs/CenteringOffset"
            },
            {
              "type": "null"
            }
          ]
        }
      },
      "required": [
        "enabled"
      ]
    },
    "LaserType": {
      "type": "string",
      "enum": [
        "co2",
        "fiber"
      ]
    },
    "NumericRange": {
      "anyOf": [
        {
          "type": "number",
          "format": "float"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float"
            },
            "end": {
              "type": "number",
              "format": "float"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentFrequencyIntRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "integer",
                    "format": "uint16",
                    "minimum": 1,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentPowerIntRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "integer",
              "format": "uint16",
              "minimum": 0,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "integer",
                    "format": "uint16",
                    "minimum": 0,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 0,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 0,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentSpeedIntRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "integer",
                    "format": "uint16",
                    "minimum": 1,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "RotaryType": {
      "oneOf": [
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "none"
            }
          },
          "required": [
            "_of"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "rim"
            }
          },
          "required": [
            "_of"
          ]
        },
        {
          "type": "object",
          "properties": {
            "_of": {
              "type": "string",
              "const": "three_jaw"
            },
            "diameter": {
              "type": [
                "string",
                "number"
              ],
              "format": "float"
            }
          },
          "required": [
            "_of",
            "diameter"
          ]
        }
      ]
    },
    "StringOrNumber": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 0,
          "maximum": 65535
        }
      ]
    },
    "VectorSorting": {
      "type": "string",
      "enum": [
        "off",
        "optimize",
        "inside_out"
      ]
    }
  }
})schema";

// Request schema of the Legacy family. Its varied settings are those of the Sorvek schema, which
// is why both share one option table, but it has no beziers, laser_type, rotary or vector flag
// members. Frequency is still requested as a percentage from 1 to 100; legacyHertz turns it into
// hertz later, so 1 becomes 10 Hz and 100 becomes 5000 Hz. Engrave resolution and direction are
// required whatever the process type.
static const char kLegacySchema[] = R"schema({
  "$schema": "https://json-schema.org/draft/2020-12/schema",
  "title": "GeneratorOptions",
  "type": "object",
  "properties": {
    "air_assist": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "autofocus": {
      "type": "boolean",
      "default": false
    },
    "cycles": {
      "type": [
        "integer",
        "null"
      ],
      "format": "uint16",
      "minimum": 1,
      "maximum": 65535
    },
    "dithering": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitherRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "engrave_direction": {
      "$ref": "#/$defs/EngravingDirection"
    },
    "engrave_resolution": {
      "type": "integer",
      "format": "uint16",
      "minimum": 0,
      "maximum": 65535
    },
    "focus": {
      "anyOf": [
        {
          "$ref": "#/$defs/NumericRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "frequency": {
      "anyOf": [
        {
          "$ref": "#/$defs/PercentFrequencyIntRange"
        },
        {
          "type": "null"
        }
      ]
    },
    "graphic": {
      "$ref": "#/$defs/GeneratorGraphic",
      "default": "square"
    },
    "gray_value": {
      "anyOf": [
        {
          "type": "number",
          "format": "float",
          "minimum": 0.0,
          "maximum": 1.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float",
                "minimum": 0.0,
                "maximum": 1.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "end": {
              "type": "number",
              "format": "float",
              "minimum": 0.0,
              "maximum": 1.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "grid_margins": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "hatch_angle": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": -360.0,
          "maximum": 360.0
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": -360.0,
                "maximum": 360.0
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": -360.0,
              "maximum": 360.0
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_passes": {
      "anyOf": [
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 1,
          "maximum": 65535
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "integer",
                "format": "uint16",
                "minimum": 1,
                "maximum": 65535
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "end": {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 65535
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_spacing": {
      "anyOf": [
        {
          "type": "number",
          "format": "double",
          "minimum": 0.000254,
          "maximum": 25.4
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "double",
                "minimum": 0.000254,
                "maximum": 25.4
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "end": {
              "type": "number",
              "format": "double",
              "minimum": 0.000254,
              "maximum": 25.4
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "hatch_type": {
      "anyOf": [
        {
          "$ref": "#/$defs/HatchPatternTypeDiscriminants"
        },
        {
          "type": "null"
        }
      ]
    },
    "job_alignment": {
      "anyOf": [
        {
          "$ref": "#/$defs/JobAlignment"
        },
        {
          "type": "null"
        }
      ]
    },
    "job_name": {
      "type": [
        "string",
        "null"
      ],
      "minLength": 1,
      "maxLength": 255
    },
    "power": {
      "$ref": "#/$defs/PercentPowerIntRange"
    },
    "precision_sync": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "process_type": {
      "$ref": "#/$defs/GeneratorProcessType"
    },
    "size_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "size_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_x": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "spacing_y": {
      "type": [
        "string",
        "number"
      ],
      "format": "float"
    },
    "speed": {
      "$ref": "#/$defs/PercentSpeedIntRange"
    },
    "unidirectional": {
      "type": [
        "boolean",
        "null"
      ]
    },
    "vector_sorting": {
      "anyOf": [
        {
          "$ref": "#/$defs/VectorSorting"
        },
        {
          "type": "null"
        }
      ]
    }
  },
  "required": [
    "process_type",
    "engrave_resolution",
    "engrave_direction",
    "speed",
    "power",
    "spacing_x",
    "spacing_y",
    "size_x",
    "size_y",
    "grid_margins"
  ],
  "$defs": {
    "CenteringOffset": {
      "type": "object",
      "properties": {
        "x": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        },
        "y": {
          "type": [
            "string",
            "number"
          ],
          "format": "float"
        }
      },
      "required": [
        "x",
        "y"
      ]
    },
    "CenteringPoint": {
      "type": "string",
      "enum": [
        "custom",
        "center_center",
        "left_center",
        "right_center",
        "center_top",
        "center_bottom",
        "top_left",
        "top_right",
        "bottom_left",
        "bottom_right"
      ]
    },
    "DitherRange": {
      "anyOf": [
        {
          "$ref": "#/$defs/DitheringType"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "$ref": "#/$defs/DitheringType"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        }
      ]
    },
    "DitheringType": {
      "type": "string",
      "enum": [
        "none",
        "standard",
        "floyd_steinberg",
        "jarvis",
        "stucki",
        "bayer",
        "brighten",
        "grayscale_3d"
      ]
    },
    "EngravingDirection": {
      "type": "string",
      "enum": [
        "up",
        "down"
      ]
    },
    "GeneratorAxis": {
      "type": "string",
      "enum": [
        "x",
        "y"
      ]
    },
    "GeneratorGraphic": {
      "type": "string",
      "enum": [
        "square",
        "ellipse"
      ]
    },
    "GeneratorProcessType": {
      "type": "string",
      "enum": [
        "engrave",
        "vector",
        "hatch"
      ]
    },
    "HatchPatternTypeDiscriminants": {
      "type": "string",
      "enum": [
        "sweep",
        "s_sweep",
        "unidirectional",
        "outline"
      ]
    },
    "JobAlignment": {
      "type": "object",
      "properties": {
        "enabled": {
          "type": "boolean"
        },
        "centering_point": {
          "$ref": "#/$defs/CenteringPoint"
        },
        "offset": {
          "anyOf": [
            {
              "$ref": "#/$defs/CenteringOffset"
            },
            {
              "type": "null"
            }
          ]
        }
      },
      "required": [
        "enabled"
      ]
    },
    "NumericRange": {
      "anyOf": [
        {
          "type": "number",
          "format": "float"
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "type": "number",
                "format": "float"
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "type": "number",
              "format": "float"
            },
            "end": {
              "type": "number",
              "format": "float"
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentFrequencyIntRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "integer",
                    "format": "uint16",
                    "minimum": 1,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentPowerIntRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "integer",
              "format": "uint16",
              "minimum": 0,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "integer",
                    "format": "uint16",
                    "minimum": 0,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 0,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 0,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "PercentSpeedIntRange": {
      "anyOf": [
        {
          "anyOf": [
            {
              "type": "integer",
              "format": "uint16",
              "minimum": 1,
              "maximum": 100
            },
            {
              "type": "string"
            }
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "values": {
              "type": "array",
              "items": {
                "anyOf": [
                  {
                    "type": "integer",
                    "format": "uint16",
                    "minimum": 1,
                    "maximum": 100
                  },
                  {
                    "type": "string"
                  }
                ]
              },
              "minItems": 1,
              "maxItems": 100
            }
          },
          "required": [
            "axis",
            "values"
          ]
        },
        {
          "type": "object",
          "properties": {
            "axis": {
              "$ref": "#/$defs/GeneratorAxis"
            },
            "start": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "end": {
              "anyOf": [
                {
                  "type": "integer",
                  "format": "uint16",
                  "minimum": 1,
                  "maximum": 100
                },
                {
                  "type": "string"
                }
              ]
            },
            "num_steps": {
              "type": "integer",
              "format": "uint",
              "minimum": 0,
              "maximum": 100
            }
          },
          "required": [
            "axis",
            "start",
            "end",
            "num_steps"
          ]
        }
      ]
    },
    "StringOrNumber": {
      "anyOf": [
        {
          "type": "string"
        },
        {
          "type": "integer",
          "format": "uint16",
          "minimum": 0,
          "maximum": 65535
        }
      ]
    },
    "VectorSorting": {
      "type": "string",
      "enum": [
        "off",
        "optimize",
        "inside_out"
      ]
    }
  }
})schema";

// The view refers to a static array, so it stays valid for the whole run and the caller frees
// nothing. Its length is found by scanning for the terminating zero, so each call walks the full
// text.
std::string_view options_schema_text(Family family)
{
    switch (family) {
    case Family::K5: return kK5Schema;
    case Family::Sorvek: return kSorvekSchema;
    // Legacy needs its own case here, although variable_options and family_keys let it fall
    // through to the Sorvek tables.
    case Family::Legacy: return kLegacySchema;
    // Processes is the fallback here, whereas the option and key tables fall back to Sorvek; a new
    // family has to be added in each of these switches.
    default: return kProcessesSchema;
    }
}

} // namespace settings_generator
